-- A text without control or other unprintable characters: each run of characters outside
-- 0x20-0x7E and 0xA0-0xFF becomes one blank, and the ends are trimmed.
create or replace function limpastring(p_texto text)
returns text
language sql immutable
as $$
    select trim(regexp_replace(coalesce(p_texto, ''), '[^\x20-\x7E\xA0-\xFF]+', ' ', 'g'))
$$;
