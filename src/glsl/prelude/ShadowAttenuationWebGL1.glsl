
float zorCalcShadowAttenuation(vec4 shadowCoord, vec3 worldPos)
{
#ifdef LUMO_SHADOW_NORMAL // normal shadow map
	// Shadows cast onto the reverse side are cut off: they do not suit interiors.
	vec2 projected = shadowCoord.xy / shadowCoord.w;
	if (projected.x <= 0.01 || projected.x >= 0.99 || projected.y <= 0.01 || projected.y >= 0.99)
	{
		return 1.0;
	}
	// Fade the shadow out over the border of the shadowed area.
	float bias = ZOR_SHADOW_PARAM_0.x;
	float radius = ZOR_SHADOW_PARAM_1.x;
	float border = ZOR_SHADOW_PARAM_1.y;
	float dist = distance(worldPos, ZOR_SHADOW_PARAM_0.yzw);
	float fadeRate = 0.0;
	if (dist < radius - border)
		fadeRate = 1.0;
	else if (dist < radius)
		fadeRate = (radius - dist) / border;
	float depth = clamp(shadowCoord.z - bias / shadowCoord.w, 0.0, 1.0);
	float lit = texture2DProj(ZOR_SHADOWMAP, shadowCoord).r >= depth ? 1.0 : 0.0;
	float shadow = (1.0 - lit) * fadeRate;
	return (1.0 - shadow) * 0.5 + 0.5;
#elif defined(LUMO_SHADOW_VARIANCE) // variance shadow map
	// Variance shadow maps are not supported.
	return 1.0;
#else // shadow map off
	return 1.0;
#endif
}
	