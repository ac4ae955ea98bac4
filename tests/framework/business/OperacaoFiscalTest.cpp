/*
 * Checks how a row of opnf becomes a RegistroOperacaoFiscal, either in a record the caller owns or
 * in the shared OperacaoFiscalAtual. The fixture inserts two contrasting operations, 5101 with its
 * codes filled and 1202 with nulls and mostly opposite flags. Loading one after the other into the
 * same record shows whether values of the earlier load survive.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/business/OperacaoFiscal.h"
#include "support/BancoTeste.h"

namespace {
class OperacaoFiscalTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Values match the column list by position, so a column added in the middle needs a value
        // at the same place in both rows.
        ExecutarComando(QStringLiteral(
            "insert into opnf (opnfcod, opnfsta, opnftopnfcod, opnfcpr, opnf_conta_id, opnfgt, opnfgtcode, opnfgtcodi, "
            "opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms, opnfesp, opnfcv, opnftrat, opnfcped, "
            "opnfpiscofins, opnf_cc_id, opnfnat, opnftipoemissaonf, opnfestpend, opnf_nao_mov_est, opnfbloqest) values "
            "(5101, 'C ', 'VE', 'S', 31, 'S', 7, 8, 'S', 5102, 6102, 6108, 'NF', 'S', 'TR', 'N', 'S', 4, 'S', 'P', 'N', 'S', 'N'),"
            "(1202, 'GC', 'DV', 'N', null, 'N', null, null, 'N', null, null, null, 'NF', 'N', '', 'S', 'N', null, 'E', 'T', 'S', 'N', 'S') "
            "on conflict do nothing"));
    }
};
} // namespace

TEST_F(OperacaoFiscalTest, CarregaOsCamposDaOperacao)
{
    RegistroOperacaoFiscal r;
    CarregarOperacaoFiscal(5101, r);
    EXPECT_EQ(r.codigo, 5101);
    // The column holds 'C ' with a trailing blank, which the load removes.
    EXPECT_EQ(r.status, QStringLiteral("C"));
    EXPECT_EQ(r.tipoOperacao, QStringLiteral("VE"));
    EXPECT_EQ(r.especie, QStringLiteral("NF"));
    EXPECT_EQ(r.tratamento, QStringLiteral("TR"));
    EXPECT_EQ(r.natureza, QStringLiteral("S"));
    // Emission 'P' reads as 0 and 'T' as 1. An operation that does not exist also gives 0, so 0
    // alone does not prove a 'P'.
    EXPECT_EQ(r.tipoEmissao, 0);
    EXPECT_TRUE(r.geraContas);
    EXPECT_TRUE(r.usaGrupoTributacao);
    EXPECT_TRUE(r.usaCFOP);
    EXPECT_FALSE(r.flagPedido);
    EXPECT_TRUE(r.flagVenda);
    EXPECT_TRUE(r.pisCofins);
    EXPECT_EQ(r.conta, 31);
    EXPECT_EQ(r.centroCusto, 4);
    EXPECT_EQ(r.grupoTributacaoEstadual, 7);
    EXPECT_EQ(r.grupoTributacaoInterestadual, 8);
    EXPECT_EQ(r.cfopEstadual, 5102);
    EXPECT_EQ(r.cfopInterestadual, 6102);
    EXPECT_EQ(r.cfopNaoContribuinteICMS, 6108);
    EXPECT_EQ(r.estoquePendente, QStringLiteral("N"));
    EXPECT_EQ(r.naoMovimentaEstoque, QStringLiteral("S"));
    EXPECT_EQ(r.bloqueioEstoque, QStringLiteral("N"));

    CarregarOperacaoFiscal(1202, r); // every field is replaced, nulls read as 0
    EXPECT_EQ(r.tipoEmissao, 1);
    EXPECT_FALSE(r.geraContas);
    EXPECT_TRUE(r.flagPedido);
    // The null account and CFOP columns of 1202 must overwrite the 31 and 5102 left by 5101.
    EXPECT_EQ(r.conta, 0);
    EXPECT_EQ(r.cfopEstadual, 0);
    EXPECT_EQ(r.natureza, QStringLiteral("E"));
    EXPECT_EQ(r.estoquePendente, QStringLiteral("S"));
}

TEST_F(OperacaoFiscalTest, CodigoSemOperacaoDeixaTudoVazio)
{
    RegistroOperacaoFiscal r;
    CarregarOperacaoFiscal(5101, r);
    // Loading 5101 first gives the record something to lose. An unknown code raises no error and
    // codigo still takes the requested 9999, so callers have to look at another field, such as the
    // empty status, to notice that nothing was found.
    CarregarOperacaoFiscal(9999, r);
    EXPECT_EQ(r.codigo, 9999);
    EXPECT_TRUE(r.status.isEmpty());
    EXPECT_TRUE(r.natureza.isEmpty());
    EXPECT_FALSE(r.geraContas);
    EXPECT_EQ(r.cfopEstadual, 0);
    EXPECT_EQ(r.tipoEmissao, 0);
}

TEST_F(OperacaoFiscalTest, OperacaoGlobalSemNaturezaNemEstoque)
{
    // Row 1202 has 'E' as its nature and 'S' in the stock columns, yet the global load leaves
    // those fields empty. Code that needs them has to use CarregarOperacaoFiscal.
    CarregarOperacaoFiscalGlobal(1202);
    EXPECT_EQ(OperacaoFiscalAtual.codigo, 1202);
    EXPECT_EQ(OperacaoFiscalAtual.status, QStringLiteral("GC"));
    EXPECT_EQ(OperacaoFiscalAtual.tipoEmissao, 1);
    EXPECT_TRUE(OperacaoFiscalAtual.flagPedido);
    EXPECT_TRUE(OperacaoFiscalAtual.natureza.isEmpty());
    EXPECT_TRUE(OperacaoFiscalAtual.estoquePendente.isEmpty());
    EXPECT_TRUE(OperacaoFiscalAtual.bloqueioEstoque.isEmpty());
    // 1202 has no interstate CFOP, so 6102 proves that the second load replaced the shared record.
    CarregarOperacaoFiscalGlobal(5101);
    EXPECT_EQ(OperacaoFiscalAtual.cfopInterestadual, 6102);
}
