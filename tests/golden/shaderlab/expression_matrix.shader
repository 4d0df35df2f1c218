Shader "Expression/Matrix"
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
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
			};
			float4 column(float4x4 m)			{
				return transpose(m)[1];
			}
			float element(float4x4 m)			{
				return m[2][1];
			}
			float4x4 twice(float4x4 m)			{
				return mul(m, 2.0);
			}
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				float4x4 m = float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
				float4x4 n = transpose(float4x4(float4(1.0, 0.0, 0.0, 0.0), float4(0.0, 1.0, 0.0, 0.0), float4(0.0, 0.0, 1.0, 0.0), float4(0.0, 0.0, 0.0, 1.0)));
				float2x2 small = transpose(float2x2(1.0, 0.0, 0.0, 1.0));
				float3x3 a[3];
				float4 v = float4(ZorInput.position, 1.0);
				float3 w = float3(0.0, 0.0, 0.0);
				float x = 2.0;
				float arr[3] = {1.0, 2.0, 3.0};
				v = mul(m, v);
				v = mul(v, m);
				m = mul(m, n);
				m = mul(mul(m, n), m);
				v = mul(UNITY_MATRIX_V, v);
				v = v * x;
				v = mul(twice(m), v);
				m = zorUpdateMatrix(m, 1, v);
				m = zorUpdateMatrix(m, 0, transpose(n)[1]);
				m = zorUpdateMatrix(m, 2, transpose(m)[2] + v);
				m = zorUpdateMatrix(m, 3, transpose(m)[3] - (v * x));
				m = zorUpdateMatrix(m, 3, mul(transpose(m)[3], n));
				m = zorUpdateMatrix(m, 0, transpose(m)[0] / x);
				m[1][1] = x;
				m[2][1] = x;
				x = transpose(m)[1][2];
				x = transpose(m)[1].y;
				a[2] = zorUpdateMatrix(a[2], 1, w);
				w = transpose(a[0])[1];
				x = column(m).x + element(m) + transpose(small)[0][1] + arr[1];
				ZorOutput.pos = v;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				ZorOutput.color = float4(1.0, 1.0, 1.0, 1.0);
				return ZorOutput;
			}
			ENDCG
		}
	}
}
