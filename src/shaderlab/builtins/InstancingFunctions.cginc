
		float4x4 zorCalcInstanceWorldMatrix(float InstanceID)
		{
			return float4x4(
				1.0, 0.0, 0.0, 0.0,
				0.0, 1.0, 0.0, 0.0,
				0.0, 0.0, 1.0, 0.0,
				0.0, 0.0, 0.0, 1.0);
		}

		float4 zorCalcInstanceUVScaleOffset(float InstanceID)
		{
			return float4(1.0f, 1.0f, 0.0f, 0.0f);
		}

		float4 zorCalcInstanceDiffuseColor(float InstanceID)
		{
			return float4(1.0f, 1.0f, 1.0f, 1.0f);
		}
	