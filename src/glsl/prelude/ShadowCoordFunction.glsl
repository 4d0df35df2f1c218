
		vec4 zorCalcShadowCoord(vec3 worldPos)
		{
			return ZOR_MATRIX_SHADOW_VP * vec4(worldPos, 1.0);
		}
	