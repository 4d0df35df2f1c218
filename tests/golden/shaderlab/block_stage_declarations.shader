Shader "Block/Stages"
{
	Properties
	{
		[Toggle(USE_COLOR)] USE_COLOR("USE_COLOR", Int) = 0
		[Toggle(USE_UV)] USE_UV("USE_UV", Int) = 1
		tint("tint",Vector) = (1.000000,1.000000,1.000000,1.000000)
		mainTex("mainTex",2D) = "white" {}
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ USE_COLOR
			#pragma shader_feature _ USE_UV
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#define LUMO_PLATFORM_UNITY

		float zorMod(float a, float b) {
			return a - b * floor(a / b);
		}

		float2 zorMod(float2 a, float2 b) {
			return a - b * floor(a / b);
		}

		float3 zorMod(float3 a, float3 b) {
			return a - b * floor(a / b);
		}

		float4 zorMod(float4 a, float4 b) {
			return a - b * floor(a / b);
		}

		float2x2 zorUpdateMatrix(float2x2 m, int column, float2 v) {
		  float2x2 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float3x3 zorUpdateMatrix(float3x3 m, int column, float3 v) {
		  float3x3 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float4x4 zorUpdateMatrix(float4x4 m, int column, float4 v) {
		  float4x4 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float2 zorCalcLightMapUV(float2 SrcUV, float4 TexST)
		{
			float2 uv = SrcUV.xy * TexST.xy + TexST.zw;
			return uv;
		}

		float4 zorGammatoLinear(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}

		float4 zorLineartoGamma(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}
	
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
	
		float4x4 zorCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)
		{
			return float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
		}
				#define USE_SKINNING
			struct appdata
			{
				uint instanceId : SV_InstanceID;
				float3 position : POSITION;
				float3 normal : NORMAL;
				float2 uv : TEXCOORD0;
			};
			static uint4 boneIndex;
			static float4 boneWeight;
			struct v2f
			{
				float2 texcoord : TEXCOORD0;
				float4 pos : SV_POSITION;
				float3 worldNormal : TEXCOORD1;
			};
			float4 tint;
			float2 zorCalcUVTransform(float2 SrcUV, float4 TexST)			{
				return SrcUV.xy * TexST.xy + TexST.zw;
			}
			v2f vert (appdata ZorInput)
			{
				boneIndex = uint4(0, 0, 0, 0);
				boneWeight = float4(1.0, 0.0, 0.0, 0.0);
				v2f ZorOutput;
				float4x4 world = zorCalcInstanceWorldMatrix(ZorInput.instanceId);
				float4x4 skin = zorCalcSkinMatrix(boneIndex, boneWeight);
				ZorOutput.pos = mul(mul(mul(UNITY_MATRIX_P, world), skin), float4(ZorInput.position * 2.0, 1.0));
				ZorOutput.texcoord = zorCalcUVTransform(ZorInput.uv, tint);
				ZorOutput.worldNormal = ZorInput.normal;
				return ZorOutput;
			}
			struct f2s
			{
				float4 extra : SV_Target0;
				float depth : SV_Depth;
				float4 color : SV_Target1;
			};
			UNITY_DECLARE_TEX2D(mainTex);
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				ZorOutput.color = UNITY_SAMPLE_TEX2D(mainTex, zorCalcUVTransform(ZorInput.texcoord, tint)) * float4(ZorInput.worldNormal, 1.0);
				ZorOutput.extra = ZorOutput.color;
				ZorOutput.depth = 0.5;
				return ZorOutput;
			}
			ENDCG
		}
	}
}
