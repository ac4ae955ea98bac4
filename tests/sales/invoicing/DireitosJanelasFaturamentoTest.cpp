// The rights of the service invoice and invoice cancellation windows, case by case: a login
// holding some of its key's rights finds each write action enabled exactly when its own right
// is granted, and an action refused writes nothing.
#include "CancelamentoNotaTeste.h"
#include "support/DireitosTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "sales/invoicing/FormCancNF.h"
#include "sales/invoicing/FormComplICMS.h"
#include "sales/invoicing/FormDevNF.h"
#include "sales/invoicing/FormEL.h"
#include "sales/invoicing/FormManVol.h"
#include "sales/invoicing/FormNFDev.h"
#include "sales/invoicing/FormNFMF.h"
#include "sales/invoicing/FrmCtrlLote.h"
#include "sales/invoicing/FormPVServ.h"
#include "support/RespondedorDialogos.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

// The login the rights are granted to. It differs from "zorvane", the login TearDown puts back and
// under which the typing half of the last test runs.
const QString kLogin = QStringLiteral("demo");

using Caso = CasoDireitos;

// The three rights one at a time, then two together, then none. Granting them singly is what
// exposes an action tied to the wrong right: a button that asks for the second right instead of
// the first is wrongly off in case 1 and wrongly on in case 2.
const Caso kCasos[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}};

// Searches all the dialog texts recorded so far, not just the last one, so the responder has to be
// cleared before the call under test or an earlier refusal for the same right would count.
bool Recusou(TDireito d) { return RespondedorDialogos::instancia().textos().join(u'|').contains(MensagemSemDireito(d)); }

class DireitosJanelasFaturamentoTest : public BaseCancelamento {
protected:
    void SetUp() override
    {
        BaseCancelamento::SetUp();
        // Runs after the base SetUp because the two updates below expect participant 901 to exist
        // already; an update that matches no row changes nothing and raises no error. The
        // operation and the service numbered 9201 are the ones SalvarNotaServico refers to.
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod) values "
                                       "(9201, 'PRESTACAO DE SERVICO', 'S', 'A', 'SE', 'S', 'SE')"));
        ExecutarComando(QStringLiteral("insert into proserv (proservcod, proservdes, proservvl) values (9201, 'MANUTENCAO', 100)"));
        ExecutarComando(QStringLiteral("update cli set cliruaent = 'RUA A', clibaient = 'CENTRO' where cliparcod = 901"));
        ExecutarComando(QStringLiteral("update par set parcnpjcpf = '11.222.333/0001-81' where parcod = 901"));
    }
    void TearDown() override
    {
        // The logged user and the dialog responder are shared by the whole process, so both are
        // put back here; otherwise the next test would start as the restricted login.
        UsuarioLogado = QStringLiteral("zorvane");
        RespondedorDialogos::instancia().limpar();
        BaseCancelamento::TearDown();
    }
    // The login's rights on the key, and the login logged.
    static void Entrar(const QString &chave, const Caso &c)
    {
        // The responder is cleared last, so the texts read later come only from the window opened
        // after this call.
        DarDireitos(kLogin, chave, c);
        UsuarioLogado = kLogin;
        RespondedorDialogos::instancia().limpar();
    }
    // Every protected action follows its own right; the names of those seen.
    static QStringList ConferirAcoes(TFormBase &j, const Caso &c)
    {
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        QStringList vistas;
        // Uses EXPECT so that one wrong action doesn't hide the others. With only the alteration
        // right granted, an action registered under Alterar must be on and one under Excluir off.
        // An empty list would pass without checking anything, which is why callers also look at
        // the returned names.
        for (const auto &a : j.acoesProtegidas()->acoes()) {
            vistas << a.objeto->objectName();
            EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << a.objeto->objectName().toStdString();
        }
        return vistas;
    }
    // Saves a service invoice straight through GravarNotaServico, with no window, and returns its
    // code.
    static int SalvarNotaServico()
    {
        TNotaServico n;
        n.empresa = Empresa;
        n.cliente = 901;
        n.operacao = 9201;
        n.centroCusto = 1;
        n.conta = 1;
        n.itens = {TItemNotaServico{9201, Decimal(1), Decimal(100), {}, 0, {}, {}, {}, {}, {}}};
        // The instalments are computed from Total(), so the items have to be filled in first; here
        // that is 1 x 100.
        n.parcelas = GerarParcelasServico(n.Total(), 1, 30, Carteira, QDate::currentDate().addDays(30));
        return GravarNotaServico(n);
    }
};

TEST_F(DireitosJanelasFaturamentoTest, NotaDeServicoSegueCadaDireito)
{
    // One invoice serves all the cases. That works because the loop calls only handlers whose
    // right is missing, so it must still be intact when the next case loads it.
    const int servcod = SalvarNotaServico();
    const auto situacao = [servcod] {
        return ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed();
    };
    const int notas = Contar(QStringLiteral("select count(*) from nf"));
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        Entrar(QStringLiteral("formpvserv"), c);
        // Declared before the window, so it is in force while the window is built and outlives it.
        TAberturaPorChave chave(QStringLiteral("formpvserv"));
        TFormPVServ j;
        j.show();
        ASSERT_TRUE(j.Carregar(servcod));
        const QStringList vistas = ConferirAcoes(j, c);
        // Guards against an action dropping out of the protected list: ConferirAcoes walks only
        // what is registered and would not notice the absence.
        for (const char *nome : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbFaturar", "bbAdicionarItem", "bbExcluirItem",
                                 "bbGerarParcelas", "bbExcluirParcela", "bbIncluirNotas"})
            EXPECT_TRUE(vistas.contains(QLatin1String(nome))) << nome;

        // the handlers refused, as a key bound to them would call them, write nothing
        auto &r = RespondedorDialogos::instancia();
        if (!c.incluir) {
            r.limpar();
            // A "Sim" is ready so that a handler that wrongly got as far as its confirmation would
            // go on and write, and the checks at the end of the case would show it.
            r.responder(QStringLiteral("Sim"));
            j.Faturar();
            EXPECT_TRUE(Recusou(TDireito::Incluir));
            j.Novo();
            EXPECT_FALSE(j.Editando());
        }
        if (!c.alterar) {
            r.limpar();
            j.Alterar();
            EXPECT_TRUE(Recusou(TDireito::Alterar));
            EXPECT_FALSE(j.Editando());
            // the save of an invoice saved before is an alteration
            EXPECT_FALSE(j.Gravar());
            EXPECT_TRUE(Recusou(TDireito::Alterar));
        }
        if (!c.excluir) {
            r.limpar();
            r.responder(QStringLiteral("Sim"));
            j.Excluir();
            EXPECT_TRUE(Recusou(TDireito::Excluir));
        }
        // Checked in every case, whatever was refused: the status would reveal an invoicing or a
        // deletion, the nf count an invoice generated by Faturar, and the item count a deleted or
        // duplicated item.
        EXPECT_EQ(situacao(), QStringLiteral("AA"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), notas);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from servi where serviservcod = :0"), servcod), 1);
        j.hide();
    }
}

TEST_F(DireitosJanelasFaturamentoTest, CancelamentoPedeODireitoDeAlterar)
{
    // Invoiced once and shared by all the cases; CancelarNota is called only where the right is
    // missing, so the status must stay the one read into antes.
    const int nf = Faturar(9301);
    const auto situacao = [nf] { return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)).trimmed(); };
    const QString antes = situacao();
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        Entrar(QStringLiteral("formcancnf"), c);
        TAberturaPorChave chave(QStringLiteral("formcancnf"));
        TFormCancNF j;
        j.show();
        const QStringList vistas = ConferirAcoes(j, c);
        EXPECT_TRUE(vistas.contains(QStringLiteral("tbNovo")));
        EXPECT_TRUE(vistas.contains(QStringLiteral("tbCancelar")));
        j.CarregarNota(nf);
        // The invoice is loaded and the reason typed before the button is checked, so the
        // alteration right is what is left to decide its state. It also means the CancelarNota
        // call below can't be stopped merely by a missing reason.
        j.MemoObs->setPlainText(QStringLiteral("DIGITADA ERRADA"));
        EXPECT_EQ(j.tbCancelar->isEnabled(), c.alterar);
        if (!c.alterar) {
            auto &r = RespondedorDialogos::instancia();
            r.limpar();
            r.responder(QStringLiteral("Sim"));
            j.CancelarNota();
            EXPECT_TRUE(Recusou(TDireito::Alterar));
            EXPECT_EQ(situacao(), antes);
        }
        j.hide();
    }
    // "EX" is the status of a cancelled invoice. Had it been there from the start, finding the
    // status unchanged would prove nothing.
    EXPECT_NE(antes, QStringLiteral("EX"));
}

// The invoicing windows that type and save: without any right of their key every write
// action is off; with typing pending, closing asks to save it (Cancel keeps the window, No
// closes it and saves nothing).
TEST_F(DireitosJanelasFaturamentoTest, JanelasSemDireitoEComDigitacaoAoFechar)
{
    const int nf = Faturar(9401);
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftipoemissaonf, opnfestpend) values "
                                   "(9070, 'DEVOLUCAO', 'E', 'GC', 'NF', 'P', 'N')"));
    struct Janela {
        const char *chave;
        std::function<TFormBase *()> criar;
        std::function<void(TFormBase *)> digitar;   // as the login "zorvane"
    };
    // In each row the cast in digitar must name the same class that criar builds, since
    // static_cast does not check it. The typing step only has to leave something pending: for some
    // windows that is a changed field, for others Novo, Alterar or loading the sale is enough.
    const Janela janelas[] = {
        {"formel", [] { return new TFormEL; },
         [](TFormBase *w) {
             auto *j = static_cast<TFormEL *>(w);
             j->Carregar(9001);
             j->Alterar();
             j->EditNumero->setText(QStringLiteral("999"));
         }},
        {"formmanvol", [] { return new TFormManVol; },
         [nf](TFormBase *w) {
             auto *j = static_cast<TFormManVol *>(w);
             j->CarregarNota(nf);
             j->Alterar();
             j->EditVol->setText(QStringLiteral("77"));
         }},
        {"frmctrllote", [] { return new TFrmCtrlLote; },
         [nf](TFormBase *w) {
             auto *j = static_cast<TFrmCtrlLote *>(w);
             j->CarregarNota(nf);
             j->Alterar();
         }},
        {"formnfmf", [] { return new TFormNFMF; }, [](TFormBase *w) { static_cast<TFormNFMF *>(w)->Novo(); }},
        {"formdevnf", [] { return new TFormDevNF; }, [nf](TFormBase *w) { static_cast<TFormDevNF *>(w)->CarregarVenda(nf, false); }},
        {"formnfdev", [] { return new TFormNFDev; }, [](TFormBase *w) { static_cast<TFormNFDev *>(w)->Novo(); }},
        {"formcomplicms", [] { return new TFormComplICMS; }, [](TFormBase *w) { static_cast<TFormComplICMS *>(w)->Novo(); }},
    };
    auto &r = RespondedorDialogos::instancia();
    // Read before any window opens and compared again at the end, when the 77 typed in the volumes
    // window must not have reached the table.
    const QString volumes = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfvol, 0)::text from nf where nfcod = :0"), nf));
    for (const Janela &x : janelas) {
        SCOPED_TRACE(x.chave);
        const QString chave = QString::fromLatin1(x.chave);
        {
            Entrar(chave, Caso{false, false, false});
            TAberturaPorChave abertura(chave);
            std::unique_ptr<TFormBase> j(x.criar());
            // The unique_ptr owns this window, so it must not also delete itself on closing.
            j->setAttribute(Qt::WA_DeleteOnClose, false);
            j->show();
            const QStringList vistas = ConferirAcoes(*j, Caso{false, false, false});
            EXPECT_FALSE(vistas.isEmpty());
            j->hide();
        }
        // The second half needs a login that can edit, because with the actions off there would be
        // no pending typing to ask about.
        UsuarioLogado = QStringLiteral("zorvane");
        r.limpar();
        TFormBase *j = x.criar();
        j->show();
        x.digitar(j);
        // Drops whatever the typing step made appear, so the texts below come from closing alone.
        r.limpar();
        r.responder(QStringLiteral("Cancelar"));
        // QWidget::close() returns false when the window refuses the close event, which is what
        // answering "Cancelar" must cause.
        EXPECT_FALSE(j->close());
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(j->isVisible());
        r.limpar();
        r.responder(QStringLiteral("Não"));
        // After this accepted close the test neither uses nor deletes the pointer.
        EXPECT_TRUE(j->close());
        // Exactly one text means the question was asked once and "Não" led to no further message.
        EXPECT_EQ(r.textos().size(), 1) << r.textos().join(u'|').toStdString();
    }
    // nothing typed was saved
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfvol, 0)::text from nf where nfcod = :0"), nf)), volumes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod = :0"), nf), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from el where elnfnum = 999")), 0);
}

} // namespace
