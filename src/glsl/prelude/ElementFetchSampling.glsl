
		highp vec4 zorFetchElement(int vec4_idx) {
			highp vec2 invSize = vec2(1.0 / ZOR_INSTANCE_DATA_PARAM_0.x, 1.0 / ZOR_INSTANCE_DATA_PARAM_0.y);
			highp float t = (float(vec4_idx) + 0.5) * invSize.x;
			highp float u = fract(t);
			highp float v = (floor(t) + 0.5) * invSize.y;
			return texture2D(ZOR_INSTANCE_DATA_MAP, vec2(u, v));
		}
	