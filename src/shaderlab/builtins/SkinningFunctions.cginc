
		float4x4 zorCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)
		{
			return float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
		}
	