/*
 * Gives the road tests a loaded demo database, a logged-in session and scripted answers to
 * dialogs. SetUp loads the data once per process and sets the session globals again for each test;
 * TearDown closes the windows and empties those globals. The lookup helpers read codes from the
 * database at call time. The dialog helpers only queue callbacks in the shared
 * RespondedorDialogos, so a test calls them before the action that opens the dialog.
 */
#include "estrada/EstradaTeste.h"

#include "app/RotinasPrograma.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/search/FormPesquisa.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/output/FormImpressoras.h"
#include "printing/FormGerImpr.h"
#include "shell/Migrador.h"
#include "shell/RegistroRotinas.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

void EstradaTeste::SetUp()
{
    TesteComBanco::SetUp();
    // The static initialiser runs on the first SetUp only, after the base SetUp that precedes it.
    // An exception leaving it would make the next SetUp run it again.
    static const bool carregado = [] {
        TMigrador(BancoTeste::principal()).carregarDemonstracao();
        // Registration has to precede the grant, which takes its keys from the registered
        // routines. The upsert raises the rights of entries the demo already has instead of
        // failing on the duplicate key.
        RegistrarRotinasPrograma();
        // the roads are walked by the "demo" login holding the rights of every routine they
        // open (the demo itself gives it three entries only)
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) "
                                       "select 'demo', 'S', 'S', 'S', k from unnest(cast(:0 as varchar[])) k "
                                       "on conflict (privusulogin, privmenuform) do update set priva = 'S', privi = 'S', prive = 'S'"),
                        ArrayTextosSQL(ChavesRotinasRegistradas()));
        return true;
    }();
    (void)carregado;
    RespondedorDialogos::instancia().limpar();
    UsuarioLogado = QStringLiteral("demo");
    ParceiroUsuarioLogado = UsuarioDemo;
    EmpresaAtual = Empresa;
}

void EstradaTeste::TearDown()
{
    // Closing may only hide a window or schedule its deletion. The next line delivers the pending
    // deferred deletes at once, since no event loop is sure to run before the next test. The
    // queued answers are cleared after that, so they outlast the closing.
    for (QWidget *w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarListaForms();
    RespondedorDialogos::instancia().limpar();
    UsuarioLogado.clear();
    ParceiroUsuarioLogado = 0;
    EmpresaAtual = 0;
}

int EstradaTeste::PrimeiroCliente()
{
    return Contar(QStringLiteral("select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A'"));
}

int EstradaTeste::PrimeiroRepresentante()
{
    return Contar(QStringLiteral("select min(rcaparcod) from rca join par on parcod = rcaparcod where coalesce(parsit, 'A') = 'A'"));
}

int EstradaTeste::PrimeiroProduto()
{
    // A null estdispven leaves the product out, whereas PrimeiraEmbalagem counts a null uvedispven
    // as available.
    return Contar(QStringLiteral("select min(estprocod) from est where estempparcod = :0 and estdispven = 'S'"), Empresa);
}

int EstradaTeste::PrimeiraEmbalagem(int produto)
{
    return Contar(QStringLiteral("select min(uvecod) from uve where uveprocod = :0 and coalesce(uvedispven, 'S') = 'S'"), produto);
}

int EstradaTeste::PrimeiraOperacaoBalcao()
{
    return Contar(QStringLiteral("select min(o.opnfcod) from opnf o join eol on eolopnfcod = o.opnfcod and eolempparcod = :0 "
                                 "where o.opnfsit = 'A' and o.opnfnat = 'S' and o.opnfsta in ('G', 'GC', 'C')"),
                  Empresa);
}

int EstradaTeste::PrimeiroPlano()
{
    return Contar(QStringLiteral("select min(plpgcod) from plpg where coalesce(plpgdisp, 'S') = 'S'"));
}

int EstradaTeste::PrimeiraCobranca()
{
    return Contar(QStringLiteral("select min(tccod) from tc"));
}

int EstradaTeste::OperacaoVendaComTitulos()
{
    // The trim lets a padded "NF " match as well as "NF".
    return Contar(QStringLiteral("select min(o.opnfcod) from opnf o join eol on eolopnfcod = o.opnfcod and eolempparcod = 1 "
                                 "where o.opnfsit = 'A' and o.opnfnat = 'S' and o.opnftopnfcod = 'VE' and o.opnfcpr = 'S' and trim(o.opnfesp) = 'NF'"));
}

// Stricter than PrimeiroPlano: a plan whose plpgdisp is null is skipped here and accepted there.
int EstradaTeste::PlanoParcelado() { return Contar(QStringLiteral("select min(plpgcod) from plpg where plpgdisp = 'S' and plpgnumparc > 1")); }

int EstradaTeste::CobrancaBoletoDoCliente(int cliente)
{
    return Contar(QStringLiteral("select min(clitctccod) from clitc join tc on tccod = clitctccod where clitccliparcod = :0 and tctdoc = 'BO'"),
                  cliente);
}

int EstradaTeste::BoletoDoFaturamento()
{
    // A charge type without a tbe row for company 1 makes the subselect null, and null > 0 is not
    // true, so it is left out.
    return Contar(QStringLiteral("select min(tccod) from tc where tctdoc = 'BO' and tccom = 'S' "
                                 "and (select tbebolcod from tbe where tbetccod = tccod and tbeempparcod = 1 limit 1) > 0"));
}

EstradaTeste::EstoqueProduto EstradaTeste::Estoque(int produto)
{
    auto q = AbrirConsulta(QStringLiteral("select estqtde, estqtderes from est where estempparcod = :0 and estprocod = :1"), {Empresa, produto});
    // The values follow the field order of EstoqueProduto; both are Decimal, so swapping them
    // would still compile and exchange quantity with reservation.
    return {q->decimal(QStringLiteral("estqtde")), q->decimal(QStringLiteral("estqtderes"))};
}

QString EstradaTeste::ArquivoMapa() { return PastaAreaTrabalho() + QStringLiteral("/Mapa.txt"); }

// Latin-1 maps one byte to one character, so column positions in the text equal those in the file.
QString EstradaTeste::LerMapa() { return QString::fromLatin1(LerArquivo(ArquivoMapa())); }

EstradaTeste::GerenciadorVisto EstradaTeste::UltimoGerenciador;

void EstradaTeste::ImprimirPeloGerenciador(const QString &layout)
{
    // Emptied first, so a manager that never opens leaves no layouts from an earlier call. The
    // callback runs after this function has returned, hence the copy of the layout name.
    UltimoGerenciador = {};
    RespondedorDialogos::instancia().responderCom([layout](QWidget *d) {
        auto *g = qobject_cast<TFormGerImpr *>(d);
        ASSERT_NE(g, nullptr) << d->metaObject()->className();
        UltimoGerenciador.chave = g->Operacao + QLatin1Char('|') + g->Parametros;
        int linha = -1;
        // The loop goes on after a match so that the failure message can list the layouts shown;
        // if two rows had the same name, the last would be taken.
        for (int l = 0; l < g->DBGrid1->rowCount(); ++l) {
            UltimoGerenciador.layouts << g->DBGrid1->item(l, 1)->text();
            if (g->DBGrid1->item(l, 1)->text() == layout) linha = l;
        }
        // A failed ASSERT leaves only this callback, not the test that queued it.
        ASSERT_GE(linha, 0) << layout.toStdString() << " not among " << UltimoGerenciador.layouts.join(u' ').toStdString();
        QTest::mouseClick(g->DBGrid1->viewport(), Qt::LeftButton, {}, g->DBGrid1->visualItemRect(g->DBGrid1->item(linha, 0)).center());
        ASSERT_EQ(g->LayoutAtual(), linha);
        QTest::mouseClick(g->bbImpr, Qt::LeftButton);
    });
    EscolherArquivoNaImpressora();
}

void EstradaTeste::ResponderSimOuOK(int dialogos)
{
    for (int i = 0; i < dialogos; ++i)
        RespondedorDialogos::instancia().responderCom([](QWidget *d) {
            // "Sim" is sought among the buttons before "OK", so a dialog with both gets "Sim". The
            // text is compared without its mnemonic mark: "&Sim" matches.
            for (const char *legenda : {"Sim", "OK"})
                for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                    if (b->isVisible() && b->text().remove(u'&') == QLatin1String(legenda)) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        return;
                    }
            // With neither caption visible the dialog is closed, so that it does not stay waiting
            // for an answer.
            d->close();
        });
}

void EstradaTeste::EscolherArquivoNaImpressora()
{
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        // A click toggles the box, so one already ticked must be left alone.
        if (!f->CheckArq->isChecked()) QTest::mouseClick(f->CheckArq, Qt::LeftButton);
        ASSERT_TRUE(f->CheckArq->isChecked());
        QTest::mouseClick(f->BotaoOK, Qt::LeftButton);
    });
}

int EstradaTeste::ClicarLinhaDaGrade(QTableWidget *g, int coluna, const QString &texto)
{
    for (int l = 0; l < g->rowCount(); ++l)
        if (g->item(l, coluna) && g->item(l, coluna)->text() == texto) {
            // A row scrolled out of view has its rectangle outside the viewport and the click
            // would miss it, so it is brought into view first.
            g->scrollToItem(g->item(l, coluna));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(l, coluna)).center());
            return l;
        }
    return -1;
}

std::function<void(QWidget *)> EstradaTeste::LinhaDaLista(const QString &coluna, const QString &valor)
{
    return [coluna, valor](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p) << d->metaObject()->className();
        TDataSet &q = *p->QueryLoc;
        QString campo;
        // The column may be given in either case; the dataset's own spelling is what goes to
        // localizar. An unknown column leaves campo empty and counts as not found.
        for (const TCampo *c : q.campos())
            if (c->nome().compare(coluna, Qt::CaseInsensitive) == 0) campo = c->nome();
        const bool achou = !campo.isEmpty() && q.localizar(campo, valor);
        // EXPECT rather than ASSERT, so that a missing row still reaches the reject below and the
        // list does not stay open.
        EXPECT_TRUE(achou) << coluna.toStdString() << "=" << valor.toStdString();
        if (achou) QTest::keyClick(p->DBGridB, Qt::Key_Return);
        if (p->isVisible()) p->reject();
    };
}
