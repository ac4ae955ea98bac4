/*
 * Checks the grouping of documents into a bordereau and the batch operations on collection
 * documents: flagging printed slips, writing contracts and moving documents to another portfolio.
 * The tests create titles with the base fixture, call the service functions directly and read doc,
 * docs and bordero back. Two rules recur: an operation reaches just the documents of the company
 * it is given, and a batch with one unacceptable item is refused.
 */
#include "BaixaTeste.h"
#include "finance/cash/ServicoBordero.h"
#include "framework/core/Excecao.h"

namespace baixa_teste {
namespace {

class BorderoTest : public BaseBaixa {};

// Three documents to a representative; a second workstation claiming one of them is refused
// whole; cancelling frees them for a new bordereau.
TEST_F(BorderoTest, CriacaoConcorrenciaEExclusao)
{
    for (int d : {6531, 6532, 6533, 6534}) Documento(d, "100");
    // Cents in one document make the total telling: 100 + 100 + 12.34 = 212.34.
    ExecutarComando(QStringLiteral("update doc set docv = 12.34 where doccod = 6533"));
    const int antes = Contar(QStringLiteral("select coalesce(max(bordcod), 0) from bordero"));
    const int bordero = CriarBordero(Empresa, Funcionario, {6531, 6532, 6533}, Funcionario);
    EXPECT_GT(bordero, antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docbordcod = :0"), bordero), 3);
    EXPECT_EQ(ValorTotalBordero(Empresa, bordero), D("212.34"));

    auto outra = BancoTeste::novaConexao(QStringLiteral("bordero_b"));
    // The free 6534 comes before the taken 6532, so a claim made one by one would already hold it
    // when the refusal comes; the next check shows that it does not.
    EXPECT_THROW(CriarBordero(Empresa, Funcionario, {6534, 6532}, Funcionario, QString(), outra.get()), Excecao);
    // Contar is used here to read a column, the bordereau code of the document, where 0 means
    // none.
    EXPECT_EQ(Contar(QStringLiteral("select docbordcod from doc where doccod = 6534")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select docbordcod from doc where doccod = 6532")), bordero);
    // another company's bordereau is not reached
    EXPECT_THROW(ExcluirBordero(Empresa + 1, bordero, Funcionario), Excecao);

    ExcluirBordero(Empresa, bordero, Funcionario);
    // Cancelling keeps the bordereau row and changes its status to EX.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select bordsta from bordero where bordcod = :0"), bordero)), QStringLiteral("EX"));
    // Four, because 6534 never had a bordereau and the other three were released.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6531 and 6534 and docbordcod = 0")), 4);
    // A cancelled bordereau cannot be cancelled again.
    EXPECT_THROW(ExcluirBordero(Empresa, bordero, Funcionario), Excecao);
    // A released document can be claimed again, and the new code is above the cancelled one.
    EXPECT_GT(CriarBordero(Empresa, Funcionario, {6532}, Funcionario), bordero);
    EXPECT_THROW(CriarBordero(Empresa, Funcionario, {}, Funcionario), Excecao);
}

} // namespace
} // namespace baixa_teste

#include "finance/cash/ServicoListagemCobranca.h"

namespace baixa_teste {
namespace {

// Only the listed documents of the company are flagged; nothing when nothing was listed.
TEST_F(BorderoTest, ListagemDeBoletosMarcaSoOsListados)
{
    for (int d : {6541, 6542, 6543}) Documento(d, "10");
    ExecutarComando(QStringLiteral("update doc set docimpresso = 'N' where doccod between 6541 and 6543"));
    // An empty list is answered with 0 and not with an exception.
    EXPECT_EQ(MarcarBoletosListados({}, Empresa), 0);
    // The wrong company matches no row, which also gives 0.
    EXPECT_EQ(MarcarBoletosListados({6541, 6543}, Empresa + 1), 0);
    EXPECT_EQ(MarcarBoletosListados({6541, 6543}, Empresa), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6541 and 6543 and docimpresso = 'S'")), 2);
    // A contract number made of blanks counts as missing.
    EXPECT_THROW(GravarContratoCobranca({TChaveNotaContrato{Empresa, 1, QStringLiteral("1"), Cliente}}, QStringLiteral("  "), Empresa), Excecao);

    // five documents to portfolio 3, one history row each with the document's own status
    ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (3, 'DESCONTADA') on conflict do nothing"));
    for (int d : {6544, 6545}) Documento(d, "10");
    try {
        TransferirCarteira({6541, 6542}, 0, Empresa, Funcionario);
        // Stops the test if portfolio 0 is accepted as a destination.
        FAIL();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione uma Carteira Destino para os documentos selecionados."));
    }
    TransferirCarteira({6541, 6542, 6543, 6544, 6545}, 3, Empresa, Funcionario);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6541 and 6545 and doc_cart_codigo = 3")), 5);
    // Two LA rows for each of the five documents make 10: one from its creation and one from the
    // transfer.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod between 6541 and 6545 and docsdocsta = 'LA'")), 10);
    // 6999 is not created here, and one unknown code is enough to refuse the call.
    EXPECT_THROW(TransferirCarteira({6541, 6999}, 3, Empresa, Funcionario), Excecao);
    // The key names a company other than the one making the call.
    EXPECT_THROW(GravarContratoCobranca({TChaveNotaContrato{Empresa + 1, 1, QStringLiteral("1"), Cliente}}, QStringLiteral("C-1"), Empresa), Excecao);
}

} // namespace
} // namespace baixa_teste
