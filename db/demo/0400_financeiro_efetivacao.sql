-- Demo data of the settlement: the charge types with the flags that steer it (cash and cheque
-- settle and post to the cash box, the bank slip stays open, the card settles without cash), a
-- till and a bank box, the account of the change given back, and two invoices of demo customers
-- whose receivable titles have three open instalments each, ready to be settled.
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo) values
    (40, 'RECEITA DE VENDAS', '3.1.01', 'E'),
    (41, 'TROCO DE CAIXA', '1.1.09', 'S')
on conflict do nothing;
update conf set confcontatroco = 41 where confempparcod = 1 and confcontatroco is null;

insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tccom) values
    (41, 'DINHEIRO', 'DH', 'S', 'S', 'N', 'S'),
    (42, 'CHEQUE A VISTA', 'CH', 'S', 'S', 'N', 'S'),
    (43, 'BOLETO COBRANCA', 'BO', 'N', 'N', 'N', 'S'),
    (44, 'CARTAO DE CREDITO', 'TEFC', 'S', 'N', 'N', 'S')
on conflict do nothing;

insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) values (3, 1, 'CAIXA LOJA', 'CAIXA', '01') on conflict do nothing;
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla, cxbancod, cxag, cxdvag, cxcc, cxdvcc, cxcheque)
values (4, 1, 'BANCO CONTA MOVIMENTO', 'BANCO', '02', 1, '1234', 5, '998877', 1, 850001)
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

do $$
declare
    c record;
    v_nf integer;
    v_cpr integer;
begin
    for c in select p.parcod, t.n, t.tc
               from (values ('MERCADO BOA VISTA', 1, 41), ('PADARIA PAO DOURADO', 2, 43)) as t (nome, n, tc)
               join par p on p.pardes = t.nome
               join cli on cli.cliparcod = p.parcod
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl)
        values (1, c.parcod, 5102, 'NA', 40000 + c.n, '1', current_date, current_date, 300.00)
        returning nfcod into v_nf;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                         cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', c.parcod, c.parcod, v_nf, 40000 + c.n, '1', current_date, current_date,
                300.00, 'A', 'A', 1, 40, 2, (40000 + c.n)::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                           cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
        select 1, v_cpr, i, current_date + 30 * i, current_date + 30 * i, 100.00, c.tc, c.tc, 'A', i::text, current_date, 'N'
          from generate_series(1, 3) as g(i);
    end loop;
end;
$$;
