/*
 * Takes an open basket production order into stock with the quantities typed for it, and cancels
 * an entry already made. m_ordem holds the order on screen and m_entrada tells entry from
 * browsing; MostrarOrdem loads the first and HabilitarEdicao sets the second, the buttons and,
 * through mostrar, the grid. Typed quantities travel from the grid into m_ordem.cestas by
 * lerQuantidades, pass ValidarLinha and then the checks of EntradaCestaServico, and only after a
 * confirmation reach Efetivar. A save that succeeds returns to browsing, which is also how
 * FormClose learns that the window may close.
 */
#include "production/baskets/window/FormCestaEP.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "production/baskets/OrdemCesta.h"
#include "production/baskets/window/FormBuscaOrdemCesta.h"
#include "production/baskets/window/GradeCesta.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Index of "Qtde Atendida" in DBGrid3. It has to follow the order of the headings in criarTela,
// because filtering, reading and editability all go by this number.
constexpr int kColunaAtendidaEP = 4;
const QColor kVerdeEP(0, 0x80, 0);
} // namespace

// criarTela has to run first, since HabilitarEdicao looks up the toolbar buttons by name and
// mostrar writes to the fields. The last loop then turns off tbImprimir, which
// HabilitarEdicao(false) has just enabled although no order is loaded.
TFormCestaEP::TFormCestaEP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCestaEP"));
    setWindowTitle(QStringLiteral("Entrada de Produção"));
    definirKeyPreview(true);
    criarTela();
    HabilitarEdicao(false);
    for (const char *b : {"tbGravar", "tbExcluir", "tbImprimir"}) BotaoBarra(this, QString::fromLatin1(b))->setEnabled(false);
}

void TFormCestaEP::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {{"tbNovo", "&Novo", "Escolhe a ordem de produção a efetivar"}, BotaoGravar,
                                           {"tbExcluir", "Excluir", "Cancela a entrada de produção"},
                                           {"tbImprimir", "&Imprimir", "Imprime"}, BotaoBuscar, BotaoAjuda, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormCestaEP>(this, {{"tbNovo", &TFormCestaEP::tbNovoClick},
                                          {"tbGravar", &TFormCestaEP::tbGravarClick},
                                          {"tbExcluir", &TFormCestaEP::tbExcluirClick},
                                          {"tbBuscar", &TFormCestaEP::tbBuscarClick}});
    declararSemGravacao(BotaoBarra(this, QStringLiteral("tbImprimir")));
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(85); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    auto *titulo = new QLabel(kCabecalhoEntradaCesta, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);
    auto *cab = new QGridLayout;
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    cab->addWidget(PanelCodigo, 0, 0);
    cab->addWidget(new QLabel(QStringLiteral("Dt. Lanc."), corpo()), 0, 1);
    EditDataLanc = EditCesta(corpo(), "EditDataLanc", 0, true);
    cab->addWidget(EditDataLanc, 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Proposta"), corpo()), 0, 3);
    EditProposta = EditCesta(corpo(), "EditProposta", 0, true);
    cab->addWidget(EditProposta, 0, 4);
    cab->addWidget(new QLabel(QStringLiteral("Funcionário"), corpo()), 1, 1);
    EditFuncionario = EditCesta(corpo(), "EditFuncionario", 0, true);
    EditFuncionarioDes = EditCesta(corpo(), "EditFuncionarioDes", 0, true);
    cab->addWidget(EditFuncionario, 1, 2);
    cab->addWidget(EditFuncionarioDes, 1, 3, 1, 2);
    cab->addWidget(new QLabel(QStringLiteral("Status"), corpo()), 0, 5);
    EditStatus = EditCesta(corpo(), "EditStatus", 0, true);
    cab->addWidget(EditStatus, 0, 6);
    l->addLayout(cab);
    DBGrid3 = CriarGradeCesta(corpo(), "DBGrid3",
                              {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                               QStringLiteral("Qtde Atendida")});
    // The triggers open an editor on any cell that accepts one; which cells do is decided by the
    // item flags set in mostrar.
    DBGrid3->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(DBGrid3, 1);
    l->addWidget(new QLabel(QStringLiteral("Observação"), corpo()));
    MemoObs = new QPlainTextEdit(corpo());
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(80);
    l->addWidget(MemoObs);
    // produced baskets are whole numbers: digits only; leaving a row checks it
    connect(DBGrid3, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        // mostrar changes flags and backgrounds in this same column, and each such change emits
        // itemChanged. Without the m_preenchendo test, drawing the grid would be taken for typing
        // and read back into m_ordem.
        if (m_preenchendo || i->column() != kColunaAtendidaEP) return;
        QString t = i->text();
        t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (t != i->text()) {
            // setText would emit itemChanged again and re-enter this handler. Typing "12a" leaves
            // "12" in the cell and 12 in m_ordem.
            const QSignalBlocker b(DBGrid3);
            i->setText(t);
        }
        lerQuantidades();
    });
    connect(DBGrid3, &QTableWidget::currentCellChanged, this, [this](int, int, int anterior, int) {
        // The signal also comes for a move between columns of one row, and anterior is -1 when
        // there was no current cell. When the check fails the cursor goes back with signals
        // blocked; otherwise the return would itself count as leaving a row and run the check once
        // more.
        if (m_entrada && anterior >= 0 && !ValidarLinha(anterior)) {
            const QSignalBlocker b(DBGrid3);
            DBGrid3->setCurrentCell(anterior, kColunaAtendidaEP);
        }
    });
}

// m_ordem must already hold the order to show, because tbExcluir depends on its code and status.
// The mode is stored before mostrar is called, as the grid takes its editable column, background
// and blank zeros from m_entrada.
void TFormCestaEP::HabilitarEdicao(bool entrada)
{
    m_entrada = entrada;
    const auto habilitar = [this](const char *b, bool h) { BotaoBarra(this, QString::fromLatin1(b))->setEnabled(h); };
    for (const char *b : {"tbNovo", "tbBuscar", "tbImprimir", "tbAjuda"}) habilitar(b, !entrada);
    habilitar("tbExcluir", !entrada && m_ordem.opcod > 0 && m_ordem.opsta == QLatin1String("PD") && permiteAcao(TDireito::Excluir));
    habilitar("tbGravar", entrada);
    mostrar();
}

void TFormCestaEP::mostrar()
{
    const OrdemEntrada &o = m_ordem;
    PanelCodigo->setText(QStringLiteral(" Código => ") + (o.opcod > 0 ? QString::number(o.opcod) : QString()));
    EditDataLanc->setText(o.opcadhorario.isValid() ? o.opcadhorario.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    EditProposta->setText(o.opcbpropcod > 0 ? QString::number(o.opcbpropcod) : QString());
    EditFuncionario->setText(o.opcadusuparcod > 0 ? QString::number(o.opcadusuparcod) : QString());
    EditFuncionarioDes->setText(o.funcionario);
    EditStatus->setText(o.opsta);
    m_preenchendo = true;
    QList<QStringList> linhas;
    // In entry mode a zero produced quantity appears as an empty cell, ready for typing, and
    // lerQuantidades turns the blank back into 0. When browsing, the zero is written out.
    for (const CestaEntrada &c : o.cestas)
        linhas << QStringList{QString::number(c.procod), c.prodes, c.uvedes, QuantidadeCesta(c.opiqtde),
                              c.opiqtdeate.ehZero() && m_entrada ? QString() : QuantidadeCesta(c.opiqtdeate)};
    PreencherGradeCesta(DBGrid3, linhas, {0, 3, 4});
    const QBrush fundo = m_entrada ? QBrush(Qt::white) : palette().toolTipBase();
    for (int r = 0; r < DBGrid3->rowCount(); ++r)
        for (int c = 0; c < DBGrid3->columnCount(); ++c) {
            QTableWidgetItem *i = DBGrid3->item(r, c);
            const bool editavel = m_entrada && c == kColunaAtendidaEP;
            // Only "Qtde Atendida" can be edited, and only during an entry; the flag is removed
            // explicitly elsewhere because table items are editable by default.
            i->setFlags(editavel ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
            if (c == kColunaAtendidaEP) i->setBackground(fundo);
        }
    m_preenchendo = false;
}

// Copies the column for all rows, not just the one edited, relying on grid row r being
// m_ordem.cestas[r]. An empty cell reads as 0.
void TFormCestaEP::lerQuantidades()
{
    for (int r = 0; r < m_ordem.cestas.size() && r < DBGrid3->rowCount(); ++r)
        m_ordem.cestas[r].opiqtdeate = Decimal(DBGrid3->item(r, kColunaAtendidaEP)->text().trimmed().toInt());
}

// Reads the grid first, so the comparison uses what is on screen. Producing exactly the planned
// quantity passes: with 10 planned, 10 is accepted and 11 refused. A row outside the list counts
// as valid, so callers need no range test.
bool TFormCestaEP::ValidarLinha(int linha)
{
    if (linha < 0 || linha >= m_ordem.cestas.size()) return true;
    lerQuantidades();
    if (m_ordem.cestas[linha].opiqtdeate > m_ordem.cestas[linha].opiqtde) {
        MostrarMensagem(kProduzidaMaiorQuePlanejada, tmInformacao);
        DBGrid3->setFocus();
        return false;
    }
    return true;
}

// Each call loads the order afresh, discarding quantities typed but not saved; a code of 0 gives
// an empty screen. MemoObs is unlocked here because tbExcluirClick leaves it read-only after a
// cancellation.
void TFormCestaEP::MostrarOrdem(int opcod, bool entrada)
{
    m_ordem = opcod > 0 ? EntradaCestaServico::Abrir(opcod) : OrdemEntrada();
    MemoObs->clear();
    MemoObs->setReadOnly(false);
    HabilitarEdicao(entrada);
    if (entrada && DBGrid3->rowCount() > 0) {
        DBGrid3->setCurrentCell(0, kColunaAtendidaEP);
        DBGrid3->setFocus();
    }
}

void TFormCestaEP::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_entrada) return;
    TFormCestaEPBusca busca(this);
    busca.exec();
    // The outcome is taken from escolheu() and not from the result of exec(), so closing the list
    // without a choice leaves the current order untouched.
    if (busca.escolheu()) MostrarOrdem(busca.opcodEscolhido(), true);
}

// Checks run from cheap to final: the rows one by one, the service's check of the whole set, the
// user's confirmation, then Efetivar. Any refusal or failure returns with m_entrada still true and
// the typed quantities kept, so the user can correct them and try again.
void TFormCestaEP::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    if (!m_entrada) return;
    // ValidarLinha has already shown its message when it returns false, so the loop just stops at
    // the first bad row.
    for (int r = 0; r < m_ordem.cestas.size(); ++r)
        if (!ValidarLinha(r)) return;
    try {
        EntradaCestaServico::ValidarQuantidades(m_ordem.cestas);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), e.mensagem() == kProduzidaMaiorQuePlanejada ? tmInformacao : tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar essa ordem de produção?"), tmConfirmacao) != mrYes) return;
    try {
        EntradaCestaServico::Efetivar(m_ordem.opcod, m_ordem.cestas);
    } catch (const ErroBanco &e) {
        // A database error gets a sentence saying what was being done; other exceptions are shown
        // with their own text alone.
        MostrarMensagem(QStringLiteral("Ocorreu um erro na gravação dessa Entrada de produção!\r\n") + e.mensagem(), tmAdvertencia);
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Reloading in browse mode shows the order as it was stored and clears m_entrada, the flag
    // FormClose tests after saving on the way out.
    MostrarOrdem(m_ordem.opcod, false);
    MostrarMensagem(QStringLiteral("Entrada de produção gravada com sucesso!"), tmInformacao);
}

void TFormCestaEP::tbBuscarClick()
{
    if (m_entrada) return;
    ExecutarTratandoExcecao([this] {
        // A field that is never shown, used only to receive the chosen code. An abandoned search
        // or an empty text, which converts to 0, leaves the screen as it was.
        QLineEdit codigo;
        if (PesquisarCodigoCores({&codigo}, {}, EntradaCestaServico::SQLBuscarProduzidas(), QStringLiteral("status"), {QStringLiteral("PD")},
                                 {kVerdeEP}, false, true, false, {EmpresaAtual})
            && codigo.text().toInt() > 0)
            MostrarOrdem(codigo.text().toInt(), false);
    });
}

void TFormCestaEP::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_entrada || m_ordem.opcod <= 0) return;
    // The stock check comes before the question, so the user is not asked to confirm a
    // cancellation that would be refused.
    const QString critica = EntradaCestaServico::CriticaEstoqueCestas(m_ordem.opcod);
    if (!critica.isEmpty()) {
        MostrarMensagem(critica, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta entrada de produção?"), tmConfirmacao) != mrYes) return;
    try {
        // Lives only inside the try block, so it is destroyed before either message appears, also
        // when Cancelar throws.
        TAguardeProcessando aguarde;
        EntradaCestaServico::Cancelar(m_ordem.opcod);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Ocorreu um erro no cancelamento dessa Entrada de produção!\r\n") + e.mensagem(), tmAdvertencia);
        return;
    }
    // Reloaded so that the fields show the state after the cancellation. mostrar does not touch
    // the buttons, which is why they are set by hand below; MemoObs stays locked until the next
    // MostrarOrdem.
    m_ordem = EntradaCestaServico::Abrir(m_ordem.opcod);
    mostrar();
    MostrarMensagem(QStringLiteral("Entrada de Produção cancelada."), tmInformacao);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(true);
    BotaoBarra(this, QStringLiteral("tbExcluir"))->setEnabled(false);
    MemoObs->setReadOnly(true);
}

void TFormCestaEP::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Giving up an entry goes back to the empty screen, not to the order that was being entered.
    if (EscDesisteDaEdicao(tecla, m_entrada, [this] { MostrarOrdem(0, false); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCestaEP::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The callback reports success through the mode: tbGravarClick leaves m_entrada true whenever
    // it was refused, declined or failed, and then the closing is called off.
    if (m_entrada && !PodeFecharComEdicao([this] { tbGravarClick(); return !m_entrada; })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
