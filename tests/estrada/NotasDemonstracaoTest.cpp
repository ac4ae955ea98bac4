// The demo's invoices presented as NF-e and the operations that make titles: what the NF-e
// window and the finance windows read of them.
#include "estrada/EmissorNFeDemo.h"
#include "estrada/EstradaTeste.h"

#include "framework/db/Consulta.h"

namespace {

class NotasDemonstracaoTest : public EstradaTeste {};

} // namespace

// The demo's sale operations that make titles give them an account: without one the titles'
// cheques are refused custody.
TEST_F(NotasDemonstracaoTest, OperacoesDeVendaComTitulosTemConta)
{
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(string_agg(opnfcod::text, ',' order by opnfcod), '') from opnf "
                                   "where opnfnat = 'S' and opnfcpr = 'S' and (opnf_conta_id is null or opnf_cc_id is null)")),
              QString());
}

// Every invoice of the demo that has its NF-e row and no authorisation yet, as the NF-e
// window lists it: each builds, signs and validates.
TEST_F(NotasDemonstracaoTest, NotasDaDemonstracaoGeramNFeValida)
{
    EmissorNFeDemo emissor;
    ASSERT_TRUE(emissor.pronto());
    QList<int> notas;
    auto q = AbrirConsulta(QStringLiteral(
                               "select nf.nfcod from nf join nfe on nfe.nfenfcod = nf.nfcod join opnf on opnfcod = nf.nfopnfcod "
                               "where nf.nfempparcod = :0 and nf.nfsta in ('FT', 'IM') and coalesce(nfe.nfe_infprot_nprot, '') = '' "
                               "and trim(opnf.opnfesp) = 'NF' order by nf.nfcod"),
                           Empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->inteiro(QStringLiteral("nfcod"));
    ASSERT_FALSE(notas.isEmpty());
    for (int nf : notas) ConferirNFeDemo(emissor, nf);
}
