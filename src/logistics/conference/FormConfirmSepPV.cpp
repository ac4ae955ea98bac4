/*
 * Two forms, a confirmation and a divergence view, show one order, let its separated quantities be
 * corrected and write them back. TFormConfirmSepPV holds nearly all the behaviour. TFormDivPV
 * passes another view value, which adds a column and the batches, and overrides gravarQuantidades
 * to change where the data goes. AbrirPedido loads the header, items and batches and leaves the
 * form read-only, tbAlterarClick opens editing, and tbGravarClick collects the quantities, saves
 * them and reopens the order. Item quantities stay in the grid's cells until saving, while batch
 * quantities go into m_lotes as they are typed.
 */
#include "logistics/conference/FormConfirmSepPV.h"

#include "logistics/conference/GradeConferencia.h"

#include "framework/core/Decimal.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The titles must keep the order in which AbrirPedido fills a row: seven columns, or eight in the
// divergence view, where the reference is inserted after the code. The quantity to correct has to
// stay last, because ColunaSeparada takes the last column.
QStringList titulosItensSeparacao(TVisaoSeparacao visao)
{
    if (visao == TVisaoSeparacao::Divergencia)
        return {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                QStringLiteral("Un"), QStringLiteral("Mult"), QStringLiteral("Qtde.Ate"), QStringLiteral("Qtde.Ate.Car")};
    return {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Unid."),
            QStringLiteral("Mult."), QStringLiteral("Qtde"), QStringLiteral("Qtde.Atend")};
}

QString quantidadeSeparacao(const Decimal &d) { return d.paraTexto(); }

// Accepts a comma or a dot as decimal mark: " 1,5 " is trimmed and parsed as "1.5". Grouping dots
// are not removed, so "1.234,5" reaches the parser as "1.234.5". Returns false when the parser
// refuses the text.
bool lerQuantidadeSeparacao(const QString &texto, Decimal &valor)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::tentarLer(t, valor);
}

} // namespace

TFormConfirmSepPV::TFormConfirmSepPV(QWidget *pai)
    : TFormConfirmSepPV(pai, QStringLiteral("Confirmar Separação de Pedido"), QStringLiteral("CONFIRMAR SEPARAÇÃO DE PEDIDO"),
                        TVisaoSeparacao::Confirmacao)
{
    setObjectName(QStringLiteral("FormConfirmSepPV"));
}

TFormDivPV::TFormDivPV(QWidget *pai)
    : TFormConfirmSepPV(pai, QStringLiteral("Divergência do Pedido"), QStringLiteral("DIVERGÊNCIA DO PEDIDO [v16.05.12.01]"),
                        TVisaoSeparacao::Divergencia)
{
    setObjectName(QStringLiteral("FormDivPV"));
}

// Returns an empty text on success, otherwise the message that tbGravarClick shows. The batches
// are left unnamed because this view saves item quantities only.
QString TFormConfirmSepPV::gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens, const std::vector<TLoteSeparado> &)
{
    return ConfirmarSeparacaoPedido(EmpresaAtual, pvcod, itens);
}

// Same contract as the base method, but the batches are written along with the items.
QString TFormDivPV::gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens, const std::vector<TLoteSeparado> &lotes)
{
    return GravarDivergenciaPedido(EmpresaAtual, pvcod, itens, lotes);
}

// Both public constructors delegate here, so the two windows differ only in their texts, object
// name and view. The view is a parameter because a virtual call made during construction would not
// yet reach TFormDivPV.
TFormConfirmSepPV::TFormConfirmSepPV(QWidget *pai, const QString &tituloJanela, const QString &cabecalho, TVisaoSeparacao visao)
    : TFormBase(pai), m_visao(visao)
{
    setWindowTitle(tituloJanela);
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    // the order and its items are only altered here
    protegerAcao(tbGravar, TDireito::Alterar);
    auto *titulo = new QLabel(cabecalho, this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    const auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    LabelCodigo = rotulo("LabelCodigo");
    LabelCliente = rotulo("LabelCliente");
    LabelDocumento = rotulo("LabelDocumento");
    LabelCanal = rotulo("LabelCanal");
    LabelValor = rotulo("LabelValor");
    LabelValorCar = rotulo("LabelValorCar");
    LabelOperacao = rotulo("LabelOperacao");
    LabelRCA = rotulo("LabelRCA");
    LabelStatus = rotulo("LabelStatus");
    auto *pedido = new QGroupBox(QStringLiteral("Pedido"), this);
    auto *colunas = new QHBoxLayout(pedido);
    auto *f1 = new QFormLayout;
    auto *f2 = new QFormLayout;
    f1->addRow(QStringLiteral("Pedido"), EditPedido);
    f1->addRow(QString(), LabelCodigo);
    f1->addRow(QStringLiteral("Cliente"), LabelCliente);
    f1->addRow(QStringLiteral("C.N.P.J./C.P.F."), LabelDocumento);
    f1->addRow(QStringLiteral("Canal de Atend."), LabelCanal);
    f2->addRow(QStringLiteral("Valor"), LabelValor);
    f2->addRow(QStringLiteral("Valor Car"), LabelValorCar);
    f2->addRow(QStringLiteral("Operação"), LabelOperacao);
    f2->addRow(QStringLiteral("R.C.A."), LabelRCA);
    f2->addRow(QStringLiteral("Status"), LabelStatus);
    colunas->addLayout(f1);
    colunas->addLayout(f2);
    v->addWidget(pedido);
    GradeItens = CriarGradeConferencia(this, "GradeItens", titulosItensSeparacao(m_visao));
    GradeItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The stretched column is the description, which the extra reference column moves from index 1
    // to 2.
    GradeItens->horizontalHeader()->setSectionResizeMode(m_visao == TVisaoSeparacao::Divergencia ? 2 : 1, QHeaderView::Stretch);
    // GradeItens must already be assigned here, since ColunaSeparada counts its columns.
    ColunaValorConferencia(GradeItens, ColunaSeparada());
    v->addWidget(GradeItens, 1);
    GrupoLotes = new QGroupBox(QStringLiteral("Lotes"), this);
    GrupoLotes->setObjectName(QStringLiteral("GrupoLotes"));
    auto *vl = new QVBoxLayout(GrupoLotes);
    GradeLotes = CriarGradeConferencia(GrupoLotes, "GradeLotes",
                                       {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Qtde. Atendida Car.")});
    GradeLotes->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ColunaValorConferencia(GradeLotes, 3);
    vl->addWidget(GradeLotes);
    // an item's batches are few: the batches show four rows and the items' grid takes the rest
    GradeLotes->setMaximumHeight(GradeLotes->horizontalHeader()->sizeHint().height() + 4 * GradeLotes->verticalHeader()->defaultSectionSize() +
                                 GradeLotes->horizontalScrollBar()->sizeHint().height() + 2 * GradeLotes->frameWidth());
    v->addWidget(GrupoLotes);
    GrupoLotes->hide();
    resize(900, 600);

    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Text that is not a number stops before AbrirPedido, so the order on screen stays. A number
    // that is not found does reach it, and the form is emptied before the message appears.
    connect(EditPedido, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        const int pvcod = EditPedido->text().trimmed().toInt(&ok);
        if (!ok || !AbrirPedido(pvcod)) MostrarMensagem(QStringLiteral("Pedido não encontrado ou fora de separação."), tmAdvertencia);
    });
    connect(GradeItens, &QTableWidget::currentCellChanged, this, [this](int linha) { mostrarLotes(linha); });
    // Stores a typed batch quantity at once, because the grid shows one item's batches at a time
    // and is rebuilt when the current item changes. The grid row is translated through
    // m_lotesMostrados: if that holds {2, 5}, an edit in row 1 changes m_lotes[5]. Text that
    // cannot be parsed leaves the stored quantity as it was.
    connect(GradeLotes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *celula) {
        if (celula->column() != 3 || size_t(celula->row()) >= m_lotesMostrados.size()) return;
        TLoteSeparacaoPedido &lote = m_lotes[m_lotesMostrados[size_t(celula->row())]];
        Decimal valor;
        if (lerQuantidadeSeparacao(celula->text(), valor)) lote.carregada = valor;
    });
    ajustarEdicao(false);
}

// Gives index 6 in the confirmation view and 7 in the divergence view.
int TFormConfirmSepPV::ColunaSeparada() const { return GradeItens->columnCount() - 1; }

// The one place that switches between reading and editing. While editing, searching, leaving and
// typing another order code are disabled, so the order cannot be swapped under unsaved quantities.
void TFormConfirmSepPV::ajustarEdicao(bool editando)
{
    m_editando = editando;
    tbGravar->setEnabled(editando);
    // The status is read back from the label, so AbrirPedido must fill the labels and the grid
    // before calling this method, and the label must hold the bare status text.
    tbAlterar->setEnabled(!editando && m_pvcod > 0 && GradeItens->rowCount() > 0 && LabelStatus->text() == QLatin1String("MP"));
    BotaoBarra(this, QStringLiteral("tbBuscar"))->setEnabled(!editando);
    BotaoBarra(this, QStringLiteral("tbSair"))->setEnabled(!editando);
    EditPedido->setEnabled(!editando);
    const auto gatilhos = editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    GradeItens->setEditTriggers(gatilhos);
    GradeLotes->setEditTriggers(gatilhos);
    // the editable columns white while editing, info-yellow otherwise
    const QBrush fundo = editando ? QBrush(Qt::white) : QBrush(QColor(0xFF, 0xFF, 0xE1));
    for (int l = 0; l < GradeItens->rowCount(); ++l)
        if (auto *c = GradeItens->item(l, ColunaSeparada())) c->setBackground(fundo);
    // Changing a background also emits itemChanged, whose handler stores the cell's own text
    // again. m_lotesMostrados must therefore match the rows on display at this point.
    for (int l = 0; l < GradeLotes->rowCount(); ++l)
        if (auto *c = GradeLotes->item(l, 3)) c->setBackground(fundo);
    if (editando) {
        MostrarEstadoCadastro(this, EstadoDataSet::Edicao);
    } else {
        DefinirTextoPainel(this, 1, QString());
    }
}

void TFormConfirmSepPV::tbBuscarClick()
{
    if (m_editando) return;
    // This field is never shown; it only carries the chosen code out of the search dialog.
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, SQLPesquisaSeparacao(m_visao), false, true, true, {EmpresaAtual}))
        AbrirPedido(escolhido.text().toInt());
}

// Loads the order, or empties the form and returns false when the header comes back without a
// positive code. It also serves as the reload after saving and as the way to drop edits, since it
// replaces the items and batches and ends edit mode.
bool TFormConfirmSepPV::AbrirPedido(int pvcod)
{
    const TCabecalhoSeparacao c = LerCabecalhoSeparacao(EmpresaAtual, pvcod, m_visao);
    m_pvcod = c.pvcod;
    const bool ha = m_pvcod > 0;
    // Code 12 with name "X" gives "12 X"; a code of zero leaves the name alone.
    const auto codigoNome = [](int codigo, const QString &nome) { return codigo > 0 ? QString::number(codigo) + QLatin1Char(' ') + nome : nome; };
    if (ha) EditPedido->setText(QString::number(m_pvcod));
    LabelCodigo->setText(ha ? QStringLiteral(" Código => ") + QString::number(m_pvcod) : QString());
    LabelCliente->setText(ha ? codigoNome(c.cliente, c.clienteNome) : QString());
    LabelDocumento->setText(c.documento);
    LabelCanal->setText(c.canal);
    LabelValor->setText(ha ? c.valor.paraTextoBR(2) : QString());
    LabelValorCar->setText(ha ? c.valorCar.paraTextoBR(2) : QString());
    LabelOperacao->setText(ha ? codigoNome(c.operacao, c.operacaoNome) : QString());
    LabelRCA->setText(ha ? codigoNome(c.rca, c.rcaNome) : QString());
    LabelStatus->setText(c.status);
    m_itens = ha ? LerItensSeparacao(EmpresaAtual, m_pvcod, m_visao) : std::vector<TItemSeparacaoPedido>{};
    m_lotes = ha && m_visao == TVisaoSeparacao::Divergencia ? LerLotesSeparacao(EmpresaAtual, m_pvcod) : std::vector<TLoteSeparacaoPedido>{};
    // Going through zero rows drops the previous order's cells and current row, so the new order
    // starts from a fresh selection.
    GradeItens->setRowCount(0);
    GradeItens->setRowCount(int(m_itens.size()));
    const bool div = m_visao == TVisaoSeparacao::Divergencia;
    for (int l = 0; l < int(m_itens.size()); ++l) {
        const TItemSeparacaoPedido &i = m_itens[size_t(l)];
        QStringList t{QString::number(i.produto)};
        if (div) t << i.referencia;
        t << i.descricao << i.embalagemDes << i.unidade << quantidadeSeparacao(i.mult) << quantidadeSeparacao(i.atendida)
          << quantidadeSeparacao(i.carregada);
        for (int c = 0; c < t.size(); ++c) GradeItens->setItem(l, c, CelulaConferencia(t[c], c == ColunaSeparada()));
    }
    if (GradeItens->rowCount() > 0) GradeItens->setCurrentCell(0, 0);
    // Needed for an order without items too: the current row is then -1, which clears and hides
    // the batches.
    mostrarLotes(GradeItens->currentRow());
    ajustarEdicao(false);
    return ha;
}

// Rebuilds the batch grid for one item row, matching on product and packaging together. A row
// outside m_itens, such as -1, shows no batches and hides the group.
void TFormConfirmSepPV::mostrarLotes(int linha)
{
    m_lotesMostrados.clear();
    // Filling the cells must not reach the itemChanged handler, which treats a change in column 3
    // as a typed quantity.
    const QSignalBlocker bloqueio(GradeLotes);
    GradeLotes->setRowCount(0);
    if (linha >= 0 && size_t(linha) < m_itens.size()) {
        const TItemSeparacaoPedido &i = m_itens[size_t(linha)];
        for (size_t k = 0; k < m_lotes.size(); ++k)
            if (m_lotes[k].produto == i.produto && m_lotes[k].embalagem == i.embalagem) m_lotesMostrados.push_back(k);
    }
    GradeLotes->setRowCount(int(m_lotesMostrados.size()));
    for (int l = 0; l < int(m_lotesMostrados.size()); ++l) {
        const TLoteSeparacaoPedido &lote = m_lotes[m_lotesMostrados[size_t(l)]];
        GradeLotes->setItem(l, 0, CelulaConferencia(QString::number(lote.lote)));
        GradeLotes->setItem(l, 1, CelulaConferencia(lote.descricao));
        GradeLotes->setItem(l, 2, CelulaConferencia(quantidadeSeparacao(lote.qtde)));
        auto *c = CelulaConferencia(quantidadeSeparacao(lote.carregada), true);
        // The colour is set here as well because ajustarEdicao paints only the rows present when
        // the mode changes, and moving to another item creates new ones.
        c->setBackground(m_editando ? QBrush(Qt::white) : QBrush(QColor(0xFF, 0xFF, 0xE1)));
        GradeLotes->setItem(l, 3, c);
    }
    GrupoLotes->setVisible(!m_lotesMostrados.empty());
}

void TFormConfirmSepPV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // The button's state carries the conditions for editing (an open order with items and the
    // right status), so a direct call obeys them too.
    if (tbAlterar->isEnabled()) ajustarEdicao(true);
}

// Returns true only when the quantities were written. On a refusal, an unreadable quantity or an
// error message, the form stays as it is with the typed values; closeEvent relies on this result
// to decide whether the window may close.
bool TFormConfirmSepPV::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_pvcod <= 0 || !m_editando) return false;
    if (m_visao == TVisaoSeparacao::Divergencia
        && MostrarMensagem(QStringLiteral("Tem certeza que deseja prosseguir?"), tmConfirmacao) != mrYes)
        return false;
    std::vector<TQtdeSeparada> itens;
    // Every row is parsed before anything is written, so one bad quantity stops the whole save.
    // Grid row l is paired with m_itens[l], so the rows must keep the order in which they were
    // loaded.
    for (int l = 0; l < GradeItens->rowCount(); ++l) {
        Decimal qtde;
        if (!lerQuantidadeSeparacao(GradeItens->item(l, ColunaSeparada())->text(), qtde)) {
            MostrarMensagem(QStringLiteral("Quantidade inválida: ") + GradeItens->item(l, ColunaSeparada())->text(), tmAdvertencia);
            return false;
        }
        itens.push_back({m_itens[size_t(l)].produto, m_itens[size_t(l)].embalagem, qtde});
    }
    std::vector<TLoteSeparado> lotes;
    // Takes all batches of the order, not just those on display. In the confirmation view the list
    // is empty, as AbrirPedido loads batches for the divergence view only.
    for (const TLoteSeparacaoPedido &l : m_lotes) lotes.push_back({l.produto, l.embalagem, l.lote, l.carregada});
    const QString erro = gravarQuantidades(m_pvcod, itens, lotes);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    // Reloading shows what is now stored and leaves edit mode.
    AbrirPedido(m_pvcod);
    return true;
}

// Edits are dropped by reading the order again, so no copy of the earlier quantities is kept.
void TFormConfirmSepPV::Desistir()
{
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) AbrirPedido(m_pvcod);
}

// Escape during editing means giving up the changes and is not passed on to the base form; in
// other cases the base form handles it.
void TFormConfirmSepPV::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && m_editando) {
        Desistir();
        return;
    }
    TFormBase::keyPressEvent(evento);
}

// The exit button is disabled while editing, but the window can still be closed by other means, so
// the question is asked here. Cancel, or a Yes whose save fails, keeps the window open; in the
// divergence view, declining the save's own confirmation counts as such a failure. Answering No
// closes without writing.
void TFormConfirmSepPV::closeEvent(QCloseEvent *evento)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !tbGravarClick())) {
            evento->ignore();
            return;
        }
    }
    TFormBase::closeEvent(evento);
}
