
		float4 zorCalcShadowCoord(float3 worldPos)
		{
			return ComputeScreenPos(mul(UNITY_MATRIX_P, mul(UNITY_MATRIX_V, float4(worldPos, 1.0))));
		}

		float zorCalcShadowAttenuation(float4 shadowCoord, float3 worldPos)
		{
			#ifdef SHADOWS_SCREEN
			float shadow = unitySampleShadow(shadowCoord);
			#else
			float shadow = 1.0;
			#endif
			return shadow;
		}
	