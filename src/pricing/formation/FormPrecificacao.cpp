/*
 * Builds the frame shared by the pricing windows and routes its toolbar clicks and keys to actions
 * that the derived window implements. The constructor makes the toolbar, filter page and progress
 * panel; the derived constructor must then build DBGrid1 and DBGrid2, call criarSimulacao, and set
 * the first mode through definirEdicao. Mode changes reach the buttons through habilitarModo, and
 * FormClose later reads the state of tbGravar to know whether an edit is open. The simulation
 * panel is refreshed from the row that linhaSimulacao returns.
 */
#include "pricing/formation/FormPrecificacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "pricing/formation/DialogosPreco.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/PaineisPrecificacao.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormPrecificacao::TFormPrecificacao(QWidget *pai, const QString &nome, const QString &titulo, const QString &cabecalho,
                                     std::initializer_list<TBotaoBarra> botoes, const QString &ajudaTeclas)
    : TFormBase(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    m_layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(cabecalho, this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    m_layout->addWidget(PanelTitulo);
    m_layout->addWidget(CriarBarraCadastro(this, botoes));
    bbSel = BotaoBarra(this, QStringLiteral("bbSel"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    bbLimpar = BotaoBarra(this, QStringLiteral("bbLimpar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    CriarPaginaFiltros(PageControl1, FrameFormPrecoFiltros1, cbPrecodisp);
    m_layout->addWidget(PageControl1, 1);
    PanelProgress = CriarPainelProgresso(this, lbPro, ProgressBar1);
    m_layout->addWidget(PanelProgress);
    m_ajudaTeclas = new QLabel(ajudaTeclas, this);
    m_ajudaTeclas->setObjectName(QStringLiteral("lbAjuda"));
    m_layout->addWidget(m_ajudaTeclas);
    DefinirLegendaPainel(this, 0, QStringLiteral(" [F8->Pr.Futuro = Pr.V.Atual] [F9->Mesmo Valor] [F11->Ajuste em Percentual]"));

    // rights: the edit and the save write prices (tbAlterar/tbGravar are protected by name);
    // selecting, clearing and printing write nothing
    for (QObject *o : std::initializer_list<QObject *>{bbSel, bbLimpar, tbImprimir}) declararSemGravacao(o);
    // Calling through the member pointer still dispatches virtually, so the clicks reach the
    // derived window's overrides. The wrapper handles exceptions here, because they must not
    // escape from a slot into Qt's event loop.
    const auto ligar = [this](QToolButton *b, void (TFormPrecificacao::*m)()) {
        connect(b, &QToolButton::clicked, this, [this, m] { ExecutarTratandoExcecao([this, m] { (this->*m)(); }); });
    };
    ligar(bbSel, &TFormPrecificacao::bbSelClick);
    ligar(tbAlterar, &TFormPrecificacao::tbAlterarClick);
    ligar(tbGravar, &TFormPrecificacao::tbGravarClick);
    ligar(bbLimpar, &TFormPrecificacao::bbLimparClick);
    ligar(tbImprimir, &TFormPrecificacao::tbImprimirClick);
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
}

// Creates the button and the panel but puts neither in a layout; the derived window places bbSim
// and gbSimulacao itself. It has to run before anything calls atualizarSimulacao, which uses the
// panel without a null check.
void TFormPrecificacao::criarSimulacao(QWidget *pagina)
{
    bbSim = new QPushButton(QStringLiteral("Abrir Simulação (F1)"), pagina);
    bbSim->setObjectName(QStringLiteral("bbSim"));
    declararSemGravacao(bbSim);
    connect(bbSim, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbSimClick(); }); });
    gbSimulacao = new TPainelSimulacaoPreco(pagina);
    gbSimulacao->AoMudarBase = [this] { atualizarSimulacao(); };
}

void TFormPrecificacao::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PageControl1->setCurrentIndex(0);
    // A window can be shown more than once, so the user is appended only while the caption has no
    // " - [" yet.
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

// In edit tbSair is disabled too, which leaves Esc or closing the window as the ways out, and both
// ask first. temLinhas matters only in browse, where it decides whether tbAlterar can be used.
void TFormPrecificacao::habilitarModo(bool editando, bool temLinhas)
{
    tbAlterar->setEnabled(!editando && temLinhas);
    bbSel->setEnabled(!editando);
    bbLimpar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    FrameFormPrecoFiltros1->Habilitar(!editando);
}

QString TFormPrecificacao::formatoPreco(const Decimal &v) const { return v.paraTextoBR(m_casasPreco); }

void TFormPrecificacao::bbLimparClick() { FrameFormPrecoFiltros1->Limpar(); }

void TFormPrecificacao::tbImprimirClick()
{
    const QString livro = FrameFormPrecoFiltros1->EditLPCod->text().trimmed();
    // "VÁRIOS" in the field stands for a choice of several books, whose codes are held by the
    // lookup and not by the text. A blank field, or a missing lookup, passes an empty list.
    if (livro.toUpper() == QStringLiteral("VÁRIOS")) {
        TCriadorLookup *l = FrameFormPrecoFiltros1->Lookup(FrameFormPrecoFiltros1->EditLPCod);
        AbrirImpressaoLivroPreco(l ? l->CodigosSelecionados() : QStringList());
    } else {
        AbrirImpressaoLivroPreco(livro.isEmpty() ? QStringList() : QStringList{livro});
    }
}

void TFormPrecificacao::bbSimClick()
{
    if (gbSimulacao->isHidden()) {
        // The panel is shown before the refresh because atualizarSimulacao returns at once while
        // it is hidden.
        gbSimulacao->show();
        bbSim->setText(QStringLiteral("Fechar") + QStringLiteral(" Simulação (F1)"));
        atualizarSimulacao();
    } else {
        gbSimulacao->hide();
        bbSim->setText(QStringLiteral("Abrir") + QStringLiteral(" Simulação (F1)"));
    }
}

void TFormPrecificacao::atualizarSimulacao()
{
    // isHidden looks at the panel's own state, so an open panel is still refreshed while another
    // tab page is in front; isVisible would be false there.
    if (gbSimulacao->isHidden()) return;
    // Clearing comes before the row check, so that with no current row the panel does not keep the
    // figures of the previous one.
    gbSimulacao->Limpar();
    const TLinhaPrecificacao *l = linhaSimulacao();
    if (!l) return;
    gbSimulacao->Simular(l->lpcod, l->procod, l->precovlvendaatual, l->precovlvendafuturo, precoIdealSimulacao(*l));
}

void TFormPrecificacao::abrirSimulacao()
{
    const TLinhaPrecificacao *l = linhaSimulacao();
    if (!l || l->procod <= 0) return;
    ExecutarSimulacaoPreco(this, l->lpcod, l->procod, l->precovlvendaatual.paraTextoBR(2));
}

// Writes by index into t, which the caller must already have sized to hold the highest column in
// c. Columns that are not in c are left as they are, for the window to fill with its own
// calculated values.
void TFormPrecificacao::textosDaLinha(const TLinhaPrecificacao &l, const TColunasLinhaPreco &c, int casasEntrada, QStringList &t) const
{
    const auto entrada = [casasEntrada](const Decimal &d) { return d.paraTextoBR(casasEntrada); };
    const auto perc = [](const Decimal &d) { return d.paraTextoBR(2); };
    t[c.livro] = QString::number(l.lpcod);
    t[c.livroDes] = l.lpdes;
    t[c.uf] = l.lpuf;
    t[c.dtUltEntrada] = l.estdtultentr.isValid() ? l.estdtultentr.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    t[c.valorNF] = entrada(l.estvlnfultentr);
    t[c.frete] = entrada(l.estvlfreteultentr);
    t[c.ipi] = entrada(l.estvlipiultentr);
    t[c.st] = entrada(l.estvlstultentr);
    t[c.vlOutros] = entrada(l.estvloutrosultentr);
    t[c.outrasDespCompra] = entrada(l.estvloutrosdespfornultentr);
    t[c.descEntrada] = entrada(l.estvldescultentr);
    t[c.custoCompra] = entrada(l.estcustocompra);
    t[c.credPisCofins] = entrada(l.estvlcredpiscofinsultentr);
    t[c.comissao] = perc(l.precoperccom);
    t[c.percFrete] = perc(l.lppercfrete);
    t[c.outrasDespVen] = perc(l.precopercoutrasdespvenda);
    t[c.icms] = perc(l.gtaliqefet);
    t[c.pis] = perc(l.aliqpis);
    t[c.cofins] = perc(l.aliqcofins);
    t[c.irpj] = perc(l.emppercirpj);
    t[c.csll] = perc(l.empperccsll);
    t[c.precoFuturo] = formatoPreco(l.precovlvendafuturo);
    t[c.precoAtual] = formatoPreco(l.precovlvendaatual);
    t[c.desc] = perc(l.precodesc);
    t[c.aum] = perc(l.precoaum);
    t[c.naoContr] = perc(l.precopercncontr);
}

std::unique_ptr<QProgressDialog> TFormPrecificacao::criarProgresso(int quantidade)
{
    // The maximum is kept at 1 or more because Qt shows a busy indicator when minimum and maximum
    // are both 0. The null button text leaves the dialog without a cancel button, so a save cannot
    // be interrupted from it.
    auto d = std::make_unique<QProgressDialog>(QStringLiteral("Gravando"), QString(), 0, std::max(1, quantidade), this);
    d->setWindowModality(Qt::WindowModal);
    d->setMinimumDuration(500);
    return d;
}

TProgressoGravacao TFormPrecificacao::progressoEm(QProgressDialog &dialogo)
{
    // The returned function keeps a reference to the dialog, so the dialog must outlive the save
    // that calls it. The percentage is an integer division: row 3 of 8 shows 37 %, and a total of
    // 0 shows 0 instead of dividing by it.
    return [&dialogo](int i, int total, const TLinhaPrecificacao &l) {
        dialogo.setValue(i);
        dialogo.setLabelText(QString::number(total > 0 ? i * 100 / total : 0) + QStringLiteral(" %  - Produto: ") + QString::number(l.procod)
                             + QStringLiteral(" -  Livro: ") + QString::number(l.lpcod) + u' ' + l.lpdes);
    };
}

// Setting tecla to 0 marks the key as used up; a return that leaves it unchanged lets the focused
// widget still receive it. Derived windows handle their own keys first and pass the others here.
void TFormPrecificacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    // The key is cleared before the action runs, so it stays consumed even when the action opens a
    // dialog or raises.
    auto executar = [&tecla](auto &&f) {
        tecla = 0;
        ExecutarTratandoExcecao(f);
    };
    switch (tecla) {
    case Qt::Key_Escape: {
        QWidget *foco = QApplication::focusWidget();
        // A cell editor is a child of the grid's viewport, so this recognises Esc pressed while
        // typing in a cell. The key is left alone, and only a second Esc, with the editor closed,
        // reaches the question below.
        if (editando() && foco && foco->parentWidget() == DBGrid2->viewport()) return; // the grid's own cancel of the typing
        tecla = 0;
        if (!editando()) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) definirEdicao(false);
        return;
    }
    case Qt::Key_F1: executar([this] { abrirSimulacao(); }); return;
    case Qt::Key_Space:
        // Outside the product or book grid the space is left untouched, so it can still be typed
        // in a field.
        if (editando() && DBGrid1->hasFocus()) executar([this] { alternarMarcaLinha(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // in edit, Enter moves to the next editable column of the pricing grid; from the left
        // grid (whose columns are all read-only) that is the pricing grid's first one
        if (editando() && DBGrid1->hasFocus()) {
            tecla = 0;
            DBGrid2->setFocus();
            // currentRow is -1 when the left grid has no current cell; the first row is used then.
            DBGrid2->setCurrentCell(std::max(0, DBGrid1->currentRow()), m_primeiraColunaEditavel);
            return;
        }
        if (editando() && DBGrid2->hasFocus()) {
            QChar t(u'\r');
            AvancarColunaGradeSimples(DBGrid2, t);
            tecla = 0;
        }
        return;
    default: break;
    }
    if (editando()) {
        switch (tecla) {
        case Qt::Key_F3: executar([this, ctrl] { marcar(true, ctrl); }); return;
        case Qt::Key_F4: executar([this, ctrl] { marcar(false, ctrl); }); return;
        case Qt::Key_F7: executar([this, ctrl] { idealParaFuturo(ctrl); }); return;
        case Qt::Key_F8: executar([this, ctrl] { futuroParaAtual(ctrl); }); return;
        case Qt::Key_F9: executar([this, ctrl] { mesmoValor(ctrl); }); return;
        case Qt::Key_F11: executar([this, ctrl] { ajustePercentual(ctrl); }); return;
        default: break;
        }
    } else if (tecla == Qt::Key_F3 || tecla == Qt::Key_F4 || (tecla >= Qt::Key_F7 && tecla <= Qt::Key_F11)) {
        // The bulk keys are swallowed in browse and never reach the base class. The range F7 to
        // F11 also takes in F8, F9 and F10.
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormPrecificacao::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // habilitarModo enables tbGravar in edit mode alone, so this asks only when an edit is open.
    // Answering No goes on to the base class and closes without saving.
    if (tbGravar->isEnabled()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            tbGravarClick();
            // Still being in edit after the save call means that it did not go through, for
            // instance because its own confirmation was declined. The window then stays open so
            // that the changes are not lost.
            if (editando()) {
                acao = TAcaoFechar::caNone;
                return;
            }
        }
    }
    TFormBase::FormClose(sender, acao);
}
