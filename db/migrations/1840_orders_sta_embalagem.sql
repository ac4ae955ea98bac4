-- Whether an order keeps the packagings it was typed with ('O' original) or had them
-- converted ('C'): the loading order query filters on it. Orders start original.
alter table pv add column if not exists pv_sta_emb varchar(1) not null default 'O';
