/*
 * Checks helpers that depend on the session: the current company as a variant, the employee behind
 * the logged-in user, the state registration to report for a partner, and which partner window is
 * open. There is no fixture here, so the database tests call BancoTeste::principal() before their
 * SQL and each test arranges the globals it needs.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/business/RotinasParceiro.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QWidget>
#include <memory>

TEST(RotinasParceiroTest, EmpresaEFuncionario)
{
    BancoTeste::principal();
    EmpresaAtual = 33;
    EXPECT_EQ(EmpresaAtualVariant(), QVariant(33));
    // The type is checked apart because QVariant treats equal numbers of different integer types
    // as equal.
    EXPECT_EQ(EmpresaAtualVariant().typeId(), QMetaType::Int);
    ExecutarComando(QStringLiteral("insert into par (parcod) values (71) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('ana', 71) on conflict do nothing"));
    UsuarioLogado = QStringLiteral("ana");
    // The login is matched in usu and gives usufunparcod; a login that is not there gives 0.
    EXPECT_EQ(FuncionarioUsuarioLogado(), 71);
    UsuarioLogado = QStringLiteral("ninguem");
    EXPECT_EQ(FuncionarioUsuarioLogado(), 0);
    UsuarioLogado.clear();
}

TEST(RotinasParceiroTest, InscricaoEstadualSintegra)
{
    BancoTeste::principal();
    ExecutarComando(QStringLiteral("insert into par (parcod, parierg) values (81, '111'), (82, '222') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_ie_ent) values (81, '999') on conflict do nothing"));
    struct Caso { bool cadastro; const char *tipo; int parceiro; const char *ie; };
    // Partner 81 has '999' in cli and '111' in par. The value from par is used only when cadastro
    // is true and the type is "VE". Partner 82 has no cli row and falls back to '222' either way,
    // and 83 is in neither table and gives an empty text.
    const Caso casos[] = {
        {false, "AC", 81, "999"}, {false, "VE", 81, "999"}, {true, "AC", 81, "999"}, {true, "VE", 81, "111"},
        {false, "AC", 82, "222"}, {true, "VE", 82, "222"},  {false, "VE", 83, ""},
    };
    for (const Caso &c : casos) {
        FaturarEnderecoCadastro = c.cadastro;
        EXPECT_EQ(InscricaoEstadualSintegra(QString::fromUtf8(c.tipo), c.parceiro), QString::fromUtf8(c.ie))
            << c.cadastro << c.tipo << c.parceiro;
    }
    FaturarEnderecoCadastro = false;
}

TEST(RotinasParceiroTest, FormParceiroAberto)
{
    // The list of open windows is global, so it is emptied before the null result is expected.
    LiberarListaForms();
    EXPECT_EQ(FormParceiroAberto(), nullptr);
    // The window is named before it is registered, and the caller's unique_ptr remains its owner.
    auto janela = [](const char *nome) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(QString::fromLatin1(nome));
        RegistrarFormAberto(w.get());
        return w;
    };
    auto motorista = janela("FormMot");
    auto cliente = janela("FormCli");
    // A window that is not a partner register; it stays registered and yet the result later
    // becomes null.
    auto outra = janela("FormPV");
    // the driver register comes after the customer register in the order looked at
    EXPECT_EQ(FormParceiroAberto(), motorista.get());
    // The window still exists but is registered as closed, so the search moves on to the customer
    // window.
    RegistrarFormFechado(motorista.get());
    EXPECT_EQ(FormParceiroAberto(), cliente.get());
    cliente.reset(); // destroyed without a close: no longer open
    EXPECT_EQ(FormParceiroAberto(), nullptr);
    // The promoter wins over the supplier. As the driver window won although it was registered
    // before the customer one, the choice follows a fixed order of names and not the order of
    // opening.
    auto fornecedor = janela("FormForn");
    auto promotor = janela("FormProm");
    EXPECT_EQ(FormParceiroAberto(), promotor.get());
    LiberarListaForms();
}
