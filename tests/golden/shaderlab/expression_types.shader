Shader "Expression/Types"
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
				float3 normal : NORMAL;
				float4 tint : COLOR;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
				float4 shade : TEXCOORD0;
				float2 texcoord : TEXCOORD1;
			};
			static float3 normal;
			static float2 uv;
			static float4 shade;
			struct Frame
			{
				float4x4 toView;
				float4 tint;
			};
			float4 pick(float4 a)			{
				return a;
			}
			float4x4 pick(float4x4 a)			{
				return transpose(a);
			}
			float4x4 scaled(float s)			{
				return float4x4(s, 0.0, 0.0, 0.0, 0.0, s, 0.0, 0.0, 0.0, 0.0, s, 0.0, 0.0, 0.0, 0.0, s);
			}
			void spread()			{
				shade = shade * 0.5 + float4(uv, normal.z, 1.0) * 0.5;
			}
			Frame makeFrame()			{
				Frame frame;
				frame.toView = UNITY_MATRIX_V;
				frame.tint = float4(0.5, 0.25, 1.0, 1.0);
				return frame;
			}
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				normal = ZorInput.normal;
				uv = ZorInput.uv;
				float4 world = mul(unity_ObjectToWorld, float4(ZorInput.position, 1.0));
				float4x4 view = UNITY_MATRIX_V;
				float4x4 flipped = transpose(view);
				float4 a = mul(transpose(flipped), world);
				float4 b = mul(mul(view, 0.5), world) + mul((mul(2.0, view)), world) * 0.25;
				float4x4 clip = UNITY_MATRIX_P;
				clip = mul(clip, view);
				float4 c = world;
				c = mul(c, transpose(clip));
				float4 d = mul(pick(flipped), world) + pick(world) * 0.0;
				float4 e = world;
				{
					float4x4 e = mul(scaled(1.0), view);
					a = (a + mul(e, world)) * 0.5;
				}
				Frame frame = makeFrame();
				float4 f = mul(frame.toView, world) * frame.tint.w;
				float3x3 turn = (float3x3)view;
				float4x4 back = float4x4(float4(turn[0], 0.0), float4(turn[1], 0.0), float4(turn[2], 0.0), float4(0.0, 0.0, 0.0, 1.0));
				float3 n = mul(turn, ZorInput.normal);
				float3 tint = float3(ZorInput.tint.xyz) * 0.5 + float3(0.25, 0.25, 0.25);
				float2 uv = ZorInput.uv * 0.5 + float2(0.25, 0.25);
				float4 column = float4(transpose(float2x2(tint.x, 0.0, 0.0, tint.y))[0][0], transpose(float2x2(tint.x, 0.0, 0.0, tint.y))[1][0], transpose(float2x2(tint.x, 0.0, 0.0, tint.y))[0][1], transpose(float2x2(tint.x, 0.0, 0.0, tint.y))[1][1]);
				ZorOutput.texcoord = uv;
				shade = float4(tint, 1.0) * float4(abs(n), 1.0) + column * 0.125 + float4(e.xyz, 0.0) * 0.0;
				spread();
				ZorOutput.pos = mul(UNITY_MATRIX_P, ((a + b * 0.5 + d + f) * 0.25 + (mul(back, world) - c) * 0.0));
				ZorOutput.pos = ZorOutput.pos * 0.5 + mul(clip, world) * 0.5;
				ZorOutput.shade = shade;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			static float2 texcoord;
			float fade()			{
				return texcoord.x * 0.5 + 0.5;
			}
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				texcoord = ZorInput.texcoord;
				float3 shade = float3(ZorInput.shade.xyz) * float3(ZorInput.texcoord, fade());
				ZorOutput.color = float4(shade, 1.0);
				return ZorOutput;
			}
			ENDCG
		}
	}
}
