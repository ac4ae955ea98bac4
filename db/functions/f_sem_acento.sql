-- The text without the accents of Portuguese (and the other Latin-1 accented letters):
-- 'Função Água' gives 'Funcao Agua'. Case is kept; null gives null.
create or replace function f_sem_acento(p_texto text) returns text
language sql immutable parallel safe as $$
    select translate(p_texto,
        'áàâãäåÁÀÂÃÄÅéèêëÉÈÊËíìîïÍÌÎÏóòôõöÓÒÔÕÖúùûüÚÙÛÜçÇñÑýÿÝ',
        'aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY')
$$;
