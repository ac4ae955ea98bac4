-- Users' personal limits, the named special actions and the actions granted per user.
alter table usu
    add column if not exists usu_ger_cli          char(1) not null default 'N',
    add column if not exists usu_pv_esp_sta       char(1) not null default 'N',
    add column if not exists usu_ren_ef_juros     numeric(14,4) not null default 0,
    add column if not exists usu_ren_ef_desc      numeric(14,4) not null default 0,
    add column if not exists usu_usa_sala_diretor char(1) not null default 'N',
    add column if not exists usu_perfil           char(10) not null default 'OUTROS';

create table if not exists privacao (
    privacaodes       varchar(100) primary key,
    privacaodefinicao text not null default ''
);

-- The action name is kept as written: a name stored with trailing blanks is another name
-- for the plain test and the same name for the trimmed one.
create table if not exists privesp (
    privespusucod integer not null,
    privespacao   varchar(100) not null,
    primary key (privespusucod, privespacao)
);

-- Sales representatives (their register extends this table).
create table if not exists rca (
    rcaparcod integer primary key references par (parcod)
);

insert into privacao (privacaodes, privacaodefinicao)
select v.des, v.def from (values
    ('VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA', 'Caixa balcão: visualizar vendas de outras empresas'),
    ('PERMITE_DESCONCILIAR_CXMV', 'Extrato de caixa: desconciliar lançamentos'),
    ('PERMITE_DESCONTO_PV_MAX', 'Pedido de venda: desconto acima do máximo'),
    ('ALTERAR_PEDIDO_MAPEADO', 'Pedido de venda: alterar pedido mapeado'),
    ('ALTERAR_PEDIDO_MONTADO', 'Pedido de venda: alterar pedido montado'),
    ('ALTERAR_DADO_GERENCIAL_CLIENTE', 'Cliente: alterar dados gerenciais'),
    ('PERMITIR_SELECIONAR_CAIXA_EFETIVACAO', 'Efetivação: selecionar o caixa'),
    ('DESBLOQUEAR_MOT_EFET_PENDENTE', 'Motorista: desbloquear motorista com acerto pendente'),
    ('VISUALIZAR_VENDA_DE_TERCEIROS', 'Vendedor: visualizar vendas de outros vendedores'),
    ('ALTERAR_CLIENTE_CAIXA_BALCAO', 'Caixa balcão: alterar o cliente'),
    ('ALTERAR_PLPG_CAIXA_BALCAO', 'Caixa balcão: alterar o plano de pagamento'),
    ('ALTERAR_COBRANCA_CAIXA_BALCAO', 'Caixa balcão: alterar a cobrança'),
    ('ALTERAR_OPNF_CAIXA_BALCAO', 'Caixa balcão: alterar a operação fiscal'),
    ('PERMITIR_ALTERAR_COBRANCA_EFETIVACAO', 'Efetivação: alterar a cobrança'),
    ('NAO_RECALCULAR_PRECO_TROCA_PLANO', 'Pedido de venda: não recalcular o preço na troca de plano'),
    ('PERMITIR_CANCELAR_NF', 'Nota fiscal: cancelar notas fiscais'),
    ('PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE', 'Contas a receber: renegociar acima do prazo máximo do cliente'),
    ('PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO', 'Funcionário: acessar os dados da folha de pagamento'),
    ('PERMITIR_LANCAR_CONTAS_A_PAGAR_PENDENTE', 'Contas a pagar: lançar contas pendentes'),
    ('PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE', 'Contas a pagar: autorizar contas pendentes'),
    ('PERMITE_ESCOLHER_SIM_NAO_ATUALIZACAO_CUSTO_NA_ENTRADA', 'Entrada: escolher se atualiza o custo'),
    ('PERMITIR_VER_CUSTO_PRODUTO', 'Produto: ver os custos'),
    ('PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER', 'Baixa de contas a receber: selecionar o caixa'),
    ('PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_PAGAR', 'Baixa de contas a pagar: selecionar o caixa'),
    ('PERMITIR_SELECIONAR_CAIXA_LANCCX', 'Lançamentos no caixa: selecionar o caixa'),
    ('PERMITIR_SELECIONAR_CAIXA_RENEGOCIACAO', 'Renegociação: selecionar o caixa')
) as v (des, def)
where not exists (select 1 from privacao p where p.privacaodes = v.des);
