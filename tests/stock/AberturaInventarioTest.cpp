// Opening an inventory: the checks of a full one, the items and lot lines it takes, the
// filters bound as values, and a second station opening one of the same company at once.
#include "InventarioTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "shell/GuardasMenuClassico.h"
#include "stock/counts/AberturaInventario.h"

#include <atomic>
#include <thread>

namespace {

// Adds a shorthand for openings that may be refused. The tests work on company 7200 with employee
// 7210, seen in the rows they expect, and compare the inventory tables after each attempt.
class AberturaInventarioTest : public InventarioTeste {
protected:
    // Returns the message of a refusal and an empty text when the inventory was opened, so callers
    // tell the two apart with isEmpty(). Exceptions not derived from Excecao pass through and fail
    // the test.
    QString abrirRecusado(bool rotativo, const TFiltroInventario &f = {})
    {
        try {
            AbrirInventario(Empresa, Funcionario, rotativo, f, this);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

// Compared in full, line breaks included, so a change to the program's wording has to be made here
// too.
const QString kSemProdutos = QStringLiteral(
    "Não foram encontrados produtos para os filtros selecionados.\r\r"
    "Verifique os filtros e selecione novamente.\r\r"
    "Verifique se os produtos selecionas tem pelo menos um FORNECEDOR cadastrado.");

TEST_F(AberturaInventarioTest, InventarioCompletoLevaProdutosEmLinhaComFornecedorELotes)
{
    // A finished inventory has to exist first, as the new one is expected to point back to it
    // through inv_ultcont.
    ExecutarComando(QStringLiteral("insert into inventario (inv_empparcod, inv_sta, inv_parcial) values (7200, 'FA', 'N')"));
    const int anterior = Contar(QStringLiteral("select max(inv_id) from inventario"));
    EXPECT_TRUE(VerificarAberturaInventario(Empresa, false).isEmpty());
    const int n = AbrirInventario(Empresa, Funcionario, false, {}, this);
    // The header must be open, full, made by this employee for this company, and linked to the
    // previous inventory, all in one row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_id = :0 and inv_sta = 'AB' and inv_parcial = 'N' "
                                    "and inv_usrid = 7210 and inv_empparcod = 7200 and inv_ultcont = :1"),
                     QVariantList{n, anterior}),
              1);
    // Items start with a null count, which keeps "not counted yet" apart from a count of zero.
    // Product 72004 is absent because it has no supplier.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(i_proid::text, ',' order by i_proid) from itens_inventario "
                                                        "where i_inv_id = :0 and i_qtde1 is null and i_estempparcod = 7200"), n)),
              QStringLiteral("72001,72002,72003"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(illotecod::text, ',' order by illotecod) from ilotes_inventario "
                                                        "where ilinvcod = :0 and ilestempparcod = 7200 and ilqtde1 is null"), n)),
              QStringLiteral("7201,7202"));
    // Once an inventory is open, even a rotating one is refused, although it skips the other
    // checks of a full one.
    EXPECT_EQ(VerificarAberturaInventario(Empresa, true), QStringList{QStringLiteral("Primeiramente finalize o processo de contagem que está aberto!")});
}

TEST_F(AberturaInventarioTest, FiltrosEscolhemOsProdutosELotesSaoTodos)
{
    struct Caso {
        const char *nome;
        TFiltroInventario filtro;
        const char *itens;   // "" nothing opened
    };
    TFiltroInventario familia, varios, fornecedor, nenhum, semFornecedor;
    // Filters are texts, as typed into the window's fields, and those left empty do not restrict
    // anything.
    familia.familia = QStringLiteral("9");
    // The list in produtos goes together with this special value in the product field, which
    // stands where a single code would.
    varios.produto = QString::fromUtf8(kProdutoVarios);
    // 72004 is picked by hand here and still missing from the expected items: the need for a
    // supplier holds for chosen products too.
    varios.produtos = {72001, 72002, 72004};
    // The spaces around the code must be ignored; supplier 7290 then brings all three products.
    fornecedor.fornecedor = QStringLiteral(" 7290 ");
    nenhum.fornecedor = QStringLiteral("7291");
    semFornecedor.produto = QStringLiteral("72004");
    const QList<Caso> casos = {{"familia", familia, "72003"},
                               {"varios", varios, "72001,72002"},
                               {"fornecedor", fornecedor, "72001,72002,72003"},
                               {"nenhum", nenhum, ""},
                               {"sem fornecedor", semFornecedor, ""}};
    for (const Caso &c : casos) {
        // Lot lines and items go before their inventory. The inventory must go as well, because
        // one left open by the previous case would get the next refused.
        ExecutarComando(QStringLiteral("delete from ilotes_inventario"));
        ExecutarComando(QStringLiteral("delete from itens_inventario"));
        ExecutarComando(QStringLiteral("delete from inventario"));
        const QString msg = abrirRecusado(true, c.filtro);
        if (!*c.itens) {
            EXPECT_EQ(msg, kSemProdutos) << c.nome;
            // A refusal for lack of products must leave no header behind, or the company would be
            // stuck with an open inventory that has nothing to count.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario")), 0) << c.nome;
            continue;
        }
        EXPECT_TRUE(msg.isEmpty()) << c.nome << ": " << msg.toStdString();
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(i_proid::text, ',' order by i_proid) from itens_inventario"))),
                  QString::fromLatin1(c.itens)) << c.nome;
        // Opened as rotating, so the header carries 'S' in inv_parcial, where the full one above
        // has 'N'.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_parcial = 'S'")), 1) << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ilotes_inventario")), 2) << c.nome;   // whatever the filters
    }
}

TEST_F(AberturaInventarioTest, CodigoDigitadoInvalidoNomeiaOCampo)
{
    struct Caso {
        // A pointer to member lets one loop fill a single field and leave the rest empty, so the
        // error has to name exactly that field.
        QString TFiltroInventario::*membro;
        const char *campo;
    };
    for (const Caso &c : {Caso{&TFiltroInventario::fornecedor, "fornecedor"}, Caso{&TFiltroInventario::produto, "produto"},
                          Caso{&TFiltroInventario::marca, "marca"}, Caso{&TFiltroInventario::secao, "secao"}}) {
        TFiltroInventario f;
        // The text starts with a digit on purpose: a conversion that stops at the first other
        // character would accept it as code 1.
        f.*c.membro = QStringLiteral("1 or 1=1");
        try {
            AbrirInventario(Empresa, Funcionario, false, f, this);
            ADD_FAILURE() << c.campo << " accepted";
        } catch (const ErroFiltroInventario &e) {
            EXPECT_EQ(e.campo(), QString::fromLatin1(c.campo));
            EXPECT_EQ(e.mensagem(), QStringLiteral("Código inválido: 1 or 1=1"));
        }
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario")), 0);
}

TEST_F(AberturaInventarioTest, ChecagensDoInventarioCompleto)
{
    // The counts follow from the orders inserted below: 720001 and 720002 make the 2 approved,
    // 720003 the 1 in separation and 720004 the 1 in loading. 720005 is still being typed and
    // 720006 belongs to company 7201, so neither is counted.
    const QString pedidos = QStringLiteral(
        "Inventário não pode ser aberto pois existem pedidos em andamento.\r\n2: APROVADOS\r\n1: EM SEPARAÇÃO\r\n1: EM CARREGAMENTO(S)\r\n"
        "É necessário finalizar os pedidos para dar andamento ao processo de inventário.");
    // One note is reported out of the two inserted: 720001 with status NA counts, 720002 with SA
    // does not.
    const QString bloqueado = QStringLiteral(
        "Existem produtos com estoque aguardando atualização da entrada.\r\n1: NOTAS\r\n"
        "É necessário primeiro realizar a liberação do estoque das notas de entrada.\r\n"
        "Acesse rotina \"404 - Atualização de Entrada\".");
    const QString divergente = QStringLiteral(
        "Existem produtos com estoque 'DIVERGENTE'.\r\n"
        "É necessário analizar os produtos para dar andamento ao processo de inventário.");
    // The fixture's own orders and notes are removed so that the numbers in the messages come from
    // the rows below alone.
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = 7200"));
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = 7200"));
    // The statements set up the three obstacles in the order of the messages: orders under way,
    // blocked stock with its entry notes, and divergent stock.
    for (const char *sql : {"insert into pv (pvcod, pvempparcod, pvsta, pvsit) values (720001, 7200, 'AA', 'APROVADO'), "
                            "(720002, 7200, 'AA', 'APROVADO'), (720003, 7200, 'SP', 'APROVADO'), (720004, 7200, 'MP', 'APROVADO'), "
                            "(720005, 7200, 'AA', 'DIGITANDO'), (720006, 7201, 'AA', 'APROVADO')",
                            "update est set estqtdebloq = 2 where estempparcod = 7200 and estprocod = 72001",
                            "insert into nf (nfcod, nfempparcod, nfsta) values (720001, 7200, 'NA'), (720002, 7200, 'SA')",
                            "update est set estqtdediverg = 1 where estempparcod = 7200 and estprocod = 72002"})
        ExecutarComando(QString::fromLatin1(sql));
    // All obstacles come back together and in this order; the check does not stop at the first
    // one.
    EXPECT_EQ(VerificarAberturaInventario(Empresa, false), (QStringList{pedidos, bloqueado, divergente}));
    EXPECT_TRUE(VerificarAberturaInventario(Empresa, true).isEmpty());   // a rotating one opens anyway
}

// The menu's guard: a full inventory closes the goods-moving windows, a rotating one only the
// passive telesales order.
TEST_F(AberturaInventarioTest, InventarioAbertoFechaAsJanelasQueMovemEstoque)
{
    // The two expected answers belong to the second argument of ContagemEstoqueAberta():
    // fechaTodas to false, the goods-moving windows, and fechaPassivo to true, the passive order.
    struct Caso {
        bool rotativo;
        bool fechaTodas, fechaPassivo;
    };
    for (const Caso &c : {Caso{false, true, true}, Caso{true, false, true}}) {
        ExecutarComando(QStringLiteral("delete from ilotes_inventario"));
        ExecutarComando(QStringLiteral("delete from itens_inventario"));
        ExecutarComando(QStringLiteral("delete from inventario"));
        // With the tables just emptied, the guard must report nothing, so the answers below come
        // from the opening alone.
        EXPECT_FALSE(ContagemEstoqueAberta(Empresa, true));
        AbrirInventario(Empresa, Funcionario, c.rotativo, {}, this);
        EXPECT_EQ(ContagemEstoqueAberta(Empresa, false), c.fechaTodas) << c.rotativo;
        EXPECT_EQ(ContagemEstoqueAberta(Empresa, true), c.fechaPassivo) << c.rotativo;
        // The guard looks at one company: 7201 stays free while 7200 has its inventory open.
        EXPECT_FALSE(ContagemEstoqueAberta(Empresa + 1, true));
    }
}

// Station X opens an inventory of the company and holds its transaction; this station's
// opening waits on the one-open index, then is refused, leaving only X's.
TEST_F(AberturaInventarioTest, DuasEstacoesAbremUmSo)
{
    // Asked before the thread starts, because this connection will be stuck in the opening while X
    // needs to know which server process to watch.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> aberto{false};
    std::atomic<bool> bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_inv"));
        conexao->iniciarTransacao();
        // Employee 7211 differs from the fixture's 7210, so the last checks can tell whose
        // inventory remained.
        TConsulta q(QStringLiteral("insert into inventario (inv_empparcod, inv_usrid, inv_sta, inv_parcial) values (7200, 7211, 'AB', 'N')"),
                    conexao.get());
        q.executar();
        // Set after the insert has run, so the main thread cannot try to open before the
        // conflicting row exists.
        aberto = true;
        const std::atomic<int> pid{pidPrincipal};
        // X commits only once the main connection is seen waiting. An earlier commit would let the
        // ordinary check find the row, and the collision on the index would go untested.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!aberto) std::this_thread::yield();
    // Blocks here until X commits, then comes back with the refusal.
    const QString msg = abrirRecusado(false);
    x.join();
    // Read after the join, when X has surely stored it. It proves that the refusal came after a
    // real wait.
    EXPECT_TRUE(bloqueou);
    // The collision on the index reaches the user in the same words as the ordinary check.
    EXPECT_EQ(msg, QStringLiteral("Primeiramente finalize o processo de contagem que está aberto!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_sta = 'AB'")), 1);
    // Neither a header nor items of the refused opening may remain.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario where inv_usrid = 7210")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from itens_inventario")), 0);
}

} // namespace
