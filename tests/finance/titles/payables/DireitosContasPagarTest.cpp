// The payables windows follow the rights of their menu key, one by one: a login that holds
// only some of insert, alter and delete finds each write action enabled by its own right, and
// an action it may not run, called as a key bound to it would, is refused and writes nothing.
#include "ContasPagarTeste.h"
#include "support/DireitosTeste.h"

#include "finance/titles/payables/FormCPRPag.h"
#include "finance/titles/payables/FormCpagAprov.h"
#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

namespace documento_teste::contas_pagar {
namespace {

const QString kLogin = QStringLiteral("demo");

class DireitosContasPagarTest : public BaseContasPagar {
protected:
    void SetUp() override
    {
        BaseContasPagar::SetUp();
        UsuarioLogado = kLogin;
        RespondedorDialogos::instancia().limpar();
    }

    // Everything a payable title is made of, row by row: equal before and after when nothing was written.
    static QString Retrato()
    {
        QString r;
        for (const char *tabela : {"cpr", "cprpg", "rateio_conta", "doc", "docs", "cde"})
            r += ValorTexto(SelecionarValor(QStringLiteral("select coalesce(string_agg(t::text, '|' order by t::text), '') from %1 t")
                                                .arg(QString::fromLatin1(tabela)))) +
                 u'#';
        return r;
    }

    // Calls the action's handler past its disabled button; whether the rights refusal was shown.
    static bool ChamadaRecusada(QObject *o)
    {
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
        ChamarAcao(o);
        return RecusaDeDireito(resp.textos());
    }

    // For every protected action of the window: enabled exactly when the case grants its right;
    // refused, with nothing written, when it does not. The number of actions seen.
    static int ConferirAcoes(TFormBase &janela, const CasoDireitos &c)
    {
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        int vistas = 0;
        for (const auto &a : janela.acoesProtegidas()->acoes()) {
            ++vistas;
            const bool permitida = esperado.possui(a.direito);
            EXPECT_EQ(SeguraHabilitada(a.objeto), permitida) << a.objeto->objectName().toStdString();
            if (permitida) continue;
            const QString antes = Retrato();
            EXPECT_TRUE(ChamadaRecusada(a.objeto)) << a.objeto->objectName().toStdString();
            EXPECT_EQ(Retrato(), antes) << a.objeto->objectName().toStdString();
        }
        return vistas;
    }
};

TEST_F(DireitosContasPagarTest, RegistroDeContasSegueCadaDireito)
{
    UsarAutorizacao(false);
    const int titulo = Salvar(Titulo(8701));
    ASSERT_GT(titulo, 0);
    const CasoDireitos casos[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}};
    for (const CasoDireitos &c : casos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        DarDireitos(kLogin, QStringLiteral("formcprpag"), c);
        TAberturaPorChave chave(QStringLiteral("formcprpag"));
        TFormCPRPag janela;
        janela.show();
        QCoreApplication::processEvents();
        janela.Carregar(Empresa, titulo);
        ASSERT_EQ(janela.Titulo().codigo, titulo);
        // the standard buttons, settlement, approval and the instalment and apportionment rows
        EXPECT_EQ(ConferirAcoes(janela, c), 8);
        EXPECT_FALSE(janela.Editando());
        EXPECT_EQ(Documentos(titulo), 2);   // never deleted by a refused "Excluir"
        if (c.incluir) {
            // what the login may do runs as before
            RespondedorDialogos::instancia().limpar();
            janela.tbNovo->setEnabled(true);
            janela.tbNovo->click();
            EXPECT_TRUE(janela.Editando());
        }
    }
}

TEST_F(DireitosContasPagarTest, AprovacaoSoComODireitoDeAlterar)
{
    UsarAutorizacao(true);
    Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
    auto t = Titulo(8702);
    t.situacao = QStringLiteral("P");
    const int titulo = Salvar(t, {true, true, true});
    ASSERT_GT(titulo, 0);
    const CasoDireitos casos[] = {{true, false, true}, {false, true, false}};
    for (const CasoDireitos &c : casos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        DarDireitos(kLogin, QStringLiteral("formcpagaprov"), c);
        TAberturaPorChave chave(QStringLiteral("formcpagaprov"));
        TFormCpagAprov janela;
        janela.show();
        QCoreApplication::processEvents();
        janela.Selecionar();
        ASSERT_EQ(janela.DBGrid1->rowCount(), 2);
        janela.MarcarTodas();
        EXPECT_EQ(janela.tbGravar->isEnabled(), c.alterar);
        EXPECT_EQ(ConferirAcoes(janela, c), 1);
        // still pending unless approved by a login that may alter
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1 and cprpgsta = 'P'"),
                         QVariantList{titulo, Empresa}),
                  2);
    }
}

} // namespace
} // namespace documento_teste::contas_pagar
