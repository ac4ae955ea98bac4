/*
 * Builds the database rows and the typed input that entry tests start from. SetUp inserts one
 * fixed set of companies, partners, products, operations and orders through plain SQL and points
 * the session globals at that company and user. DigitarCabecalho then fills the header of a
 * TLancamentoEntrada, and ItemEntradaTeste makes an item for it, so a test types a header first,
 * adds items and goes on from there. The codes are literals shared between the SQL and the
 * constants, so a change to one has to be made in the other as well.
 */
#pragma once
// A small company to type entries in: company 9830 (margins 5 % and 10 %, cost difference
// 0 %), supplier 9831 (CNPJ 11222333000181) and another 9832, customer 9833; products 98301
// (one entry packaging, the supplier's multiplier 6), 98302 (two entry packagings), 98303 (not
// delivered by the supplier), 98304 (a PIS/COFINS CST without entry mapping); operations
// 98310 "CO" "G" with order, 98311 "CO" "C", 98312 "DC", 98313 "BO" "G" with order, 98314 a
// general freight bill ("CT", "G"), 98315 a partial expense ("SE", "P"), 98316 "CO" "GC" that
// changes costs, 98317 own "PIS/COFINS"; order 98320 "AA" of the supplier with 10 of 98301 at 10,00.
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "support/BancoTeste.h"

// Fixture to derive from: a subclass that overrides SetUp calls this one first, because its own
// updates work on the rows inserted here.
class EntradaTeste : public TesteComBanco {
protected:
    // Company, suppliers and customer are all rows of par, so their codes share one number range.
    // Employee 9834 is in that range too, without a constant.
    static constexpr int Empresa = 9830, Fornecedor = 9831, OutroFornecedor = 9832, Cliente = 9833;
    // Each constant repeats an opnfcod of the insert into opnf in SetUp, where the flags that tell
    // the operations apart are set.
    static constexpr int OpPedido = 98310, OpContabil = 98311, OpDevolucao = 98312, OpBonificacao = 98313, OpFreteGeral = 98314,
                         OpDespesaParcial = 98315, OpCusto = 98316, OpPisCofins = 98317;
    // Of the five orders inserted, this is the one that is 'AA' and also matches Empresa,
    // Fornecedor and OpPedido. 98321 is 'FT', 98322 is of another company, 98323 of another
    // supplier and 98324 of another operation, so each differs from it in a way that a search or a
    // check can be tested on. It is also the one order with an item in pci.
    static constexpr int Pedido = 98320;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        // These two are globals, not members, so they are set again before each test whatever an
        // earlier one left in them.
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 9834;
        // Rows go in after the ones they refer to: par before emp, forn and cli, pro before uve,
        // est and fpe, pc before pci. Inserts with "on conflict do nothing" accept a row that is
        // already there; the others, such as pro, opnf and pc, fail on a duplicate key.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parcnpjcpf) values (9830, 'EMPRESA ENTRADA', 'EMP ENTRADA', '99888777000166'), "
                 "(9831, 'FORNECEDOR ENTRADA LTDA', 'FORN ENTRADA', '11222333000181'), (9832, 'OUTRO FORNECEDOR SA', 'OUTRO', '44555666000172'), "
                 "(9833, 'CLIENTE DEVOLVE', 'CLI DEV', '77888999000155'), (9834, 'FUNCIONARIO ENTRADA', '', '') on conflict do nothing",
                 "insert into regtrib (regtribcod, regtribdes) values (9830, 'LUCRO REAL') on conflict do nothing",
                 "insert into emp (empparcod, empregtribcod) values (9830, 9830) on conflict do nothing",
                 "insert into conf (confempparcod, confmfitemaitemmin, confmfitemaitemmax, confdifcustoentrada) values (9830, 5, 10, 0) on conflict do nothing",
                 "insert into forn (forparcod) values (9831), (9832) on conflict do nothing",
                 "insert into cli (cliparcod) values (9833) on conflict do nothing",
                 "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat, cstpiscofins_aliq_pis, "
                 "cstpiscofins_aliq_cofins, cstpiscofins_cstcompra, cstpiscofins_cstdevol) values "
                 "(9830, '01', 'TRIBUTAVEL', 'S', 1.65, 7.6, '50', '50'), (9830, '50', 'CREDITO', 'E', 1.65, 7.6, '', ''), "
                 "(9830, '04', 'MONOFASICA', 'S', 0, 0, '', ''), (9830, '70', 'SEM CREDITO', 'E', 0, 0, '', '') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (9830, 'MARCA ENTRADA') on conflict do nothing",
                 "insert into pro (procod, prodes, proref, promarcascod) values (98301, 'ARROZ ENTRADA', 'REF1', 9830), "
                 "(98302, 'FEIJAO ENTRADA', 'REF2', 9830), (98303, 'SAL ENTRADA', 'REF3', 9830), (98304, 'OLEO ENTRADA', 'REF4', 9830)",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvecodbar, uvetipo) values "
                 "(98301, 98301, 'FARDO 6X5KG', 'FD', 6, '7890000983011', 'P'), (98302, 98302, 'UNIDADE', 'UN', 1, '7890000983028', 'P'), "
                 "(98303, 98302, 'CAIXA 10', 'CX', 10, '7890000983035', 'S'), (98304, 98303, 'PACOTE', 'PC', 1, '7890000983042', 'P'), "
                 "(98305, 98304, 'LATA', 'LT', 1, '7890000983059', 'P')",
                 "insert into est (estempparcod, estprocod, estcstpiscofinscod, estcustocompra, estcustoreal, estaprovcredicms) values "
                 "(9830, 98301, '01', 0, 2, 'S'), (9830, 98302, '01', 0, 1, 'N'), (9830, 98303, '01', 0, 1, 'N'), (9830, 98304, '04', 0, 1, 'N')",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult, fpepercoutrasdespforn) values "
                 "(9831, 9830, 98301, 6, 2), (9831, 9830, 98302, 1, 0), (9831, 9830, 98304, 1, 0), (9832, 9830, 98301, 1, 0)",
                 "insert into grupo_conta (gc_id, gc_descricao) values (9830, 'COMPRAS') on conflict do nothing",
                 "insert into conta (conta_id, conta_descricao, conta_gc_id) values (9830, 'COMPRA DE MERCADORIAS', 9830) on conflict do nothing",
                 "insert into centro_custo (cc_id, cc_descricao) values (9830, 'COMERCIAL') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc) values (9830, 'BOLETO', 'BL') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftrat, opnftipoemissaonf, "
                 "opnfsit, opnf_cc_id, opnf_conta_id, opnfesp, opnfpiscofins, opnfpis_cst, opnfpis, opnfcofins) values "
                 "(98310, 'COMPRA COM PEDIDO', 'G', 'E', 'CO', 'S', 'S', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'N', null, null, null), "
                 "(98311, 'COMPRA CONTABIL', 'C', 'E', 'CO', 'S', 'S', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'N', null, null, null), "
                 "(98312, 'DEVOLUCAO DE CLIENTE', 'GC', 'E', 'DC', 'N', 'N', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'N', null, null, null), "
                 "(98313, 'BONIFICACAO RECEBIDA', 'G', 'E', 'BO', 'N', 'S', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'S', '70', 0, 0), "
                 "(98314, 'FRETE RATEADO', 'G', 'E', 'CT', 'S', 'N', 'N', 'G', 'T', 'A', 9830, 9830, 'CT', 'N', null, null, null), "
                 "(98315, 'DESPESA POR ITEM', 'G', 'E', 'SE', 'S', 'N', 'N', 'P', 'T', 'A', 9830, 9830, 'NF', 'N', null, null, null), "
                 "(98316, 'COMPRA PARA REVENDA', 'GC', 'E', 'CO', 'S', 'N', 'S', '', 'T', 'A', 9830, 9830, 'NF', 'N', null, null, null), "
                 "(98317, 'COMPRA PIS PROPRIO', 'GC', 'E', 'CO', 'N', 'N', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'S', '70', 0.65, 3)",
                 "insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pctipofrete, pcvltotal) values "
                 "(98320, 9830, 'AA', 9831, 98310, 'F', 100), (98321, 9830, 'FT', 9831, 98310, 'F', 50), "
                 "(98322, 9999, 'AA', 9831, 98310, 'F', 70), (98323, 9830, 'AA', 9832, 98310, 'C', 80), (98324, 9830, 'AA', 9831, 98311, 'C', 90)",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivlun, pcivlunipi) values "
                 "(98320, 9830, 98301, 98301, 10, 10, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // The header of an entry as the tests type it: the operation, the supplier (and the order
    // when the operation takes one), number `numero` of series "1", freight "C", the printed
    // form's model, cost centre and account 9830.
    static void DigitarCabecalho(TLancamentoEntrada &l, int operacao, int numero)
    {
        // One object may be typed into several times in a test, so each header begins with Novo.
        l.Novo();
        // The operation comes before the order because flagPedido, read below, belongs to the
        // operation just applied.
        l.AplicarOperacao(operacao);
        l.DefinirParceiro(Fornecedor);
        // With OpPedido (opnfcped 'S') the order is 98320; with OpCusto (opnfcped 'N') no order is
        // set.
        if (l.Operacao.flagPedido) l.DefinirPedido(Pedido);
        // The number is the part that varies between entries of one test, as supplier and series
        // are fixed.
        l.QueryNF.campo(QLatin1String("nfnum")).definirValor(numero);
        l.QueryNF.campo(QLatin1String("nfserie")).definirValor(QStringLiteral("1"));
        l.QueryNF.campo(QLatin1String("nftipofrete")).definirValor(QStringLiteral("C"));
        l.Modelo = QStringLiteral("01 - Formulário");
        l.CentroCusto = 9830;
        l.Conta = 9830;
    }
};

// An item of the entry's panel: CST 000, CFOP 1102, no ICMS, its value as the other amounts.
inline TPainelItemEntrada ItemEntradaTeste(int produto, int embalagem, const char *qtde, const char *mult, const char *valor)
{
    // Numbers are passed as text because the panel holds what a user would type, not converted
    // values.
    TPainelItemEntrada p;
    p.Produto = QString::number(produto);
    // Packaging and product codes agree just for 98301 and 98302. Packaging 98303 is the box of 10
    // of product 98302, while product 98303 has packaging 98304 and product 98304 has 98305.
    p.Embalagem = QString::number(embalagem);
    p.EmbalagemDes = QStringLiteral("EMB");
    p.UN = QStringLiteral("UN");
    p.Qtde = QString::fromLatin1(qtde);
    // The multiplier is the caller's and is not read from uve or fpe: a test may type 12 for
    // 98301, whose packaging has 6.
    p.Mult = QString::fromLatin1(mult);
    p.Valor = QString::fromLatin1(valor);
    p.BCICMS = QStringLiteral("0");
    p.AliqICMS = QStringLiteral("0");
    p.VLICMS = QStringLiteral("0");
    // With ICMS base, rate and amount at 0, the whole value goes here: an item of 100 has base 0
    // and other amounts 100.
    p.VlOutros = QString::fromLatin1(valor);
    p.CST = QStringLiteral("000");
    p.CFOP = QStringLiteral("1102");
    return p;
}
