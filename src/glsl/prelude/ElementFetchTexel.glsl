
		highp vec4 zorFetchElement(int vec4_idx) {
			highp int width = int(ZOR_INSTANCE_DATA_PARAM_0.x);
			highp ivec2 texel = ivec2(vec4_idx % width, vec4_idx / width);
			return texelFetch(ZOR_INSTANCE_DATA_MAP, texel, 0);
		}
	