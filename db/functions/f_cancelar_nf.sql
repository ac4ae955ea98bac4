-- Cancels an outgoing invoice inside the caller's transaction. The invoice row is locked
-- first, so of two sessions cancelling it at once the second waits and is refused: an
-- invoice already "EX" raises "Esta nota fical já está cancelada". Then, in one go: the
-- history row "EX" (with the reason) closing the open one, nf.nfsta "EX", every item back
-- into stock and every batch back into its batch (when the operation moves stock), a
-- future sale's delivery back into the customer's pending stock, the
-- instalments of its receivable title "X" and their documents "EX" (each with its status
-- row). A document already settled (its cash posted) is refused: its settlement must be
-- reversed first, so nothing of the cash book is left half undone. Returns the invoice code.
create or replace function f_cancelar_nf(p_nfcod integer, p_funcionario integer, p_motivo text default '')
returns table (nfcod integer)
language plpgsql volatile as $$
declare
    h record;
    d record;
    v_agora timestamp := localtimestamp;
    v_hist text;
begin
    select n.*, o.opnfsta, coalesce(o.opnf_nao_mov_est, 'S') as naomove
      into h from nf n left join opnf o on o.opnfcod = n.nfopnfcod
     where n.nfcod = p_nfcod for update of n;
    if not found then
        raise exception 'Nota fiscal % não encontrada.', p_nfcod;
    end if;
    if coalesce(h.nfsta, '') = 'EX' then
        raise exception 'Esta nota fical já está cancelada';
    end if;
    v_hist := format('CANCELAMENTO NF %s/%s', h.nfnum, h.nfserie);

    -- the documents of its title: locked, and refused while one is settled
    for d in select doc.doccod, doc.docempparcod, doc.docsta, doc.docnum from doc
              where doc.docempparcod = h.nfempparcod
                and doc.doccod in (select cdedoccod from cpr
                                     join cde on cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod
                                    where cprnfcod = p_nfcod and cprempparcod = h.nfempparcod)
              order by doc.doccod for update loop
        if trim(d.docsta) in ('BA', 'CS', 'AN') then
            raise exception 'O documento % da nota já foi baixado: estorne a baixa antes de cancelar a nota.', coalesce(d.docnum::text, d.doccod::text);
        end if;
        if trim(d.docsta) <> 'EX' then
            update doc set docsta = 'EX', docdsta = v_agora where doc.doccod = d.doccod and doc.docempparcod = d.docempparcod;
            insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
            values (d.docempparcod, d.doccod, 'EX', v_agora, p_funcionario);
        end if;
    end loop;
    update cprpg set cprpgsta = 'X'
      from cpr
     where cprnfcod = p_nfcod and cprempparcod = h.nfempparcod
       and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'X';

    -- stock and batches back: the stock rows of its products first, in ascending product order
    -- (the lock order of every writer of est), then the movements item by item
    if h.naomove <> 'S' then
        perform 1 from est e
          where e.estempparcod = h.nfempparcod
            and e.estprocod in (select i.nfiprocod from nfi i where i.nfinfcod = p_nfcod)
          order by e.estprocod
            for update;
        perform f_insert_estmv(h.nfempparcod, i.nfiprocod, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, 'E',
                               h.opnfsta, i.nfiqtde, 'CANCELAMENTO DE NOTA FISCAL', v_hist, p_nfcod, p_funcionario,
                               h.nfparcod, h.nfopnfcod, 'CANC')
          from nfi i where i.nfinfcod = p_nfcod order by i.nfiseq;
        perform f_insert_estlotemv(h.nfempparcod, l.nfiloteprocod, l.nfilotepuvecod, l.nfiloteuvedes, l.nfiloteuveun, 1,
                                   l.nfilotelotecod, 'E', h.opnfsta, l.nfilotepqtde, 'CANCELAMENTO DE NOTA FISCAL', v_hist,
                                   p_nfcod, p_funcionario)
          from nfilote l where l.nfilotenfcod = p_nfcod and coalesce(l.nfilotepqtde, 0) > 0 order by l.nfilotelotecod;
    end if;

    -- a future sale's delivery gives its quantities back to the customer's pending stock
    if h.nfvendfutnfcod is not null then
        update estcli set estcliest = estcliest + ent.qtde
          from (select i.nfiprocod as produto, i.nfiuvecod as embalagem, sum(i.nfiqtde) as qtde from nfi i
                 where i.nfinfcod = p_nfcod group by 1, 2) ent
         where estcliparcod = h.nfparcod and estcliprocod = ent.produto and estcliuvecod = ent.embalagem;
    end if;

    -- the history and the header
    update nfs set nfsdhf = v_agora
     where nfsnfempparcod = h.nfempparcod and nfsnfparcod = h.nfparcod and nfsnfnum = h.nfnum
       and nfsnfserie = h.nfserie and nfsdhf is null;
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsobs, nfsparcod)
    values (h.nfempparcod, h.nfparcod, h.nfnum, h.nfserie, 'EX', v_agora, left(coalesce(p_motivo, ''), 4000), p_funcionario);
    update nf set nfsta = 'EX' where nf.nfcod = p_nfcod;
    return query select p_nfcod;
end;
$$;
