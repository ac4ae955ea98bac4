// The operation loaders: TipoOpnf.Carregar and CarregarRegistroOpnf read the same row and give
// an unknown code empty texts, zeros and false flags.
#include "support/BancoTeste.h"

#include "registers/products/fiscal/TipoOpnf.h"

namespace {

// Adds nothing to the database fixture; it only gives the tests their suite name.
class TipoOpnfTest : public TesteComBanco {};

TEST_F(TipoOpnfTest, CarregaOsValoresDaOperacaoOuVaziosParaCodigoInexistente)
{
    // Codes that could be confused get different values, such as 21 and 22 or 5933, 6933 and 6934,
    // so a loader that swaps two columns fails. Code 6199 is never inserted.
    ExecutarComando(QStringLiteral(
        "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfcpr, opnf_conta_id, opnfgt, opnfgtcode, opnfgtcodi, opnfcfop, "
        "opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms, opnfesp, opnfcv, opnftrat, opnfcped, opnfpiscofins, opnf_cc_id, opnfnat, "
        "opnftipoemissaonf) values (6101, 'SERVICO', 'GC', 'SE', 'S', 11, 'S', 21, 22, 'S', 5933, 6933, 6934, 'NFSE', 'N', 'P', 'S', 'N', 31, "
        "'S', 'P')"));
    // Expected values for both loaders. They agree on everything but the kind, which therefore has
    // two fields, one for the full text and one for the shorter record.
    struct Caso {
        int codigo;
        const char *sta, *tipo, *esp, *espRegistro, *trat, *nat, *emissao;
        bool cpr, gt, cfop, cped, cv, piscofins;
        int conta, cc, gte, gti, cfope, cfopi, cfopnc;
    };
    const Caso casos[] = {
        {6101, "GC", "SE", "NFSE", "NF", "P", "S", "P", true, true, true, true, false, false, 11, 31, 21, 22, 5933, 6933, 6934},
        {6199, "", "", "", "", "", "", "", false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        // Adds the code to failure messages, since both cases run through the same lines.
        SCOPED_TRACE(c.codigo);
        // An unknown code must still give an object, not null. The assertion stops the test before
        // the pointer is used.
        const std::unique_ptr<TipoOpnf> t = TipoOpnf::Carregar(c.codigo);
        ASSERT_TRUE(t);
        // The requested code is kept even when no row exists, so a filled code does not prove that
        // the operation was found.
        EXPECT_EQ(t->opnfcod, c.codigo);
        EXPECT_EQ(t->opnfsta, QString::fromLatin1(c.sta));
        EXPECT_EQ(t->opnftopnfcod, QString::fromLatin1(c.tipo));
        EXPECT_EQ(t->opnfesp, QString::fromLatin1(c.esp));
        EXPECT_EQ(t->opnftrat, QString::fromLatin1(c.trat));
        EXPECT_EQ(t->opnfnat, QString::fromLatin1(c.nat));
        EXPECT_EQ(t->opnftipoemissaonf, QString::fromLatin1(c.emissao));
        // Comparing tuples checks the flags in one go; both sides must list them in the same
        // order.
        EXPECT_EQ(std::make_tuple(t->opnfcpr, t->opnfgt, t->opnfcfop, t->opnfcped, t->opnfcv, t->opnfpiscofins),
                  std::make_tuple(c.cpr, c.gt, c.cfop, c.cped, c.cv, c.piscofins));
        EXPECT_EQ(std::make_tuple(t->opnf_conta_id, t->opnf_cc_id, t->opnfgtcode, t->opnfgtcodi, t->opnfcfopcode, t->opnfcfopcodi,
                                  t->opnfcfopcodincontricms),
                  std::make_tuple(c.conta, c.cc, c.gte, c.gti, c.cfope, c.cfopi, c.cfopnc));

        // This loader fills a record owned by the caller. Its texts go through TextoRegistro
        // before they are compared.
        RegistroOpnf r;
        CarregarRegistroOpnf(c.codigo, r);
        EXPECT_EQ(r.opnfcod, c.codigo);
        EXPECT_EQ(TextoRegistro(r.status), QString::fromLatin1(c.sta));
        EXPECT_EQ(TextoRegistro(r.tipo), QString::fromLatin1(c.tipo));
        // "NFSE" comes back as "NF" here, while the object above keeps all four letters.
        EXPECT_EQ(TextoRegistro(r.especie), QString::fromLatin1(c.espRegistro)) << "cut to the record's width";
        EXPECT_EQ(TextoRegistro(r.rateio), QString::fromLatin1(c.trat));
        EXPECT_EQ(TextoRegistro(r.natureza), QString::fromLatin1(c.nat));
        EXPECT_EQ(TextoRegistro(r.tipoEmissao), QString::fromLatin1(c.emissao));
        EXPECT_EQ(std::make_tuple(r.opnfcpr, r.opnfgt, r.opnfcfop, r.opnfcped, r.opnfcv, r.opnfpiscofins),
                  std::make_tuple(c.cpr, c.gt, c.cfop, c.cped, c.cv, c.piscofins));
        // For code 6199 these must all be zero, also for columns that hold null or have no row.
        EXPECT_EQ(std::make_tuple(r.opnf_conta_id, r.opnf_cc_id, r.opnfgtcode, r.opnfgtcodi, r.opnfcfopcode, r.opnfcfopcodi,
                                  r.opnfcfopcodincontricms),
                  std::make_tuple(c.conta, c.cc, c.gte, c.gti, c.cfope, c.cfopi, c.cfopnc));
    }
}

} // namespace
