Shader "Program/LibraryStageValues"
{
	Properties
	{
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
				struct appdata
			{
				float3 position : POSITION;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
				float2 t : TEXCOORD0;
				float3 world : TEXCOORD1;
			};
			static float3 position;
			static float2 uv;
			static float4 pos;
			static float2 t;
			static float3 world;
			void place()			{
				world = position * 0.5;
				pos = float4(world, 1.0);
				t = t * 2.0 + uv.yx;
			}
			float4 shade()			{
				return float4(t, world.z, 1.0);
			}
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				position = ZorInput.position;
				uv = ZorInput.uv;
				t = ZorInput.uv;
				place();
				pos.xy += shade().xy * 0.25;
				ZorOutput.pos = pos;
				ZorOutput.t = t;
				ZorOutput.world = world;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			static float4 color;
			void paint(float4 tint)			{
				color = tint * float4(world, 1.0);
			}
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				t = ZorInput.t;
				world = ZorInput.world;
				paint(shade());
				ZorOutput.color = color;
				return ZorOutput;
			}
			ENDCG
		}
	}
}
