/*
 * Lists orders by filter and lets the user change carrier, freight and delivery date in the grid,
 * then saves the changes together. m_pedidos holds the orders as last read or saved, and grid row
 * l shows m_pedidos[l]; saving and cancelling both depend on that match. Control alternates
 * between browsing and editing through definirModo, which sets m_editando, the buttons and the
 * cell flags. Typed values live only in the grid until tbGravarClick parses them into a copy, and
 * m_pedidos is replaced only once the save succeeds. Cancelling simply refills the grid from
 * m_pedidos.
 */
#include "logistics/loadings/FormTranspPedido.h"

#include "logistics/loadings/ListasLogistica.h"

#include "framework/search/PesquisarCodigo.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The order of these values is the column order of the grid. The header labels in the constructor
// and the text list in preencher must follow it one by one. tpColunas comes last so that it equals
// the number of columns, 15; a new column goes before it.
enum ColunaTranspPv { tpPedido, tpCliente, tpNome, tpLancamento, tpOperacao, tpTipo, tpTotal, tpTransp, tpTranspNome, tpFrete, tpEntrega,
                      tpLocalidade, tpCobranca, tpPesoBruto, tpPesoLiq, tpColunas };
// Name of a carrier by its code, shared by the filter label and the grid column. It demands parsit
// 'A' and type 'TR', so a code of another kind of partner, or of a carrier with another status,
// finds no name.
const QString kDescricaoTransportadoraPv =
    QStringLiteral("select pardes from forn join par on forparcod = parcod and parsit = 'A' and fortforcod = 'TR' and parcod = :0");
// Single list of what edit mode unlocks; definirModo takes both the flags and the colours from it.
// A column added here also has to be read in tbGravarClick, or its typed values would not be
// saved.
constexpr int kColunasEditaveisTransp[] = {tpTransp, tpFrete, tpEntrega};
} // namespace

TFormTranspPedido::TFormTranspPedido(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTranspPedido"));
    setWindowTitle(QStringLiteral("TRANSPORTE DE PEDIDO[v17.05.18.02]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, {"tbBuscar", "&Selecionar", "Seleciona os pedidos"}, BotaoSair}));
    // Today comes from the database server, so both date filters start on the server's day even
    // when the workstation's clock differs.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *filtros = new QHBoxLayout;
    DataDe = new QDateEdit(hoje, this);
    DataDe->setObjectName(QStringLiteral("DataDe"));
    DataAte = new QDateEdit(hoje, this);
    DataAte->setObjectName(QStringLiteral("DataAte"));
    cbQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    cbQualquerData->setObjectName(QStringLiteral("cbQualquerData"));
    ComboData = new QComboBox(this);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Entrega")});
    EditTransportadora = new QLineEdit(this);
    EditTransportadora->setObjectName(QStringLiteral("EditTransportadora"));
    EditTransportadora->setMaximumWidth(90);
    ComboEntrega = new QComboBox(this);
    ComboEntrega->setObjectName(QStringLiteral("ComboEntrega"));
    ComboEntrega->addItems({QStringLiteral("Todos"), QStringLiteral("Informada"), QStringLiteral("Não Informada")});
    LabelTransportadora = new QLabel(this);
    LabelTransportadora->setObjectName(QStringLiteral("LabelTransportadora"));
    LigarDescricaoCodigo(EditTransportadora, LabelTransportadora, kDescricaoTransportadoraPv);
    auto *bbTransportadora = BotaoListaCodigo(this, EditTransportadora, QStringLiteral("bbTransportadora"), SQLListaTransportadora);
    for (QWidget *w : std::initializer_list<QWidget *>{DataDe, DataAte, cbQualquerData, ComboData, new QLabel(QStringLiteral("Transportadora"), this),
                                                       EditTransportadora, bbTransportadora, LabelTransportadora,
                                                       new QLabel(QStringLiteral("Dt. Entrega"), this), ComboEntrega})
        filtros->addWidget(w);
    ListaStatus = new QListWidget(this);
    ListaStatus->setObjectName(QStringLiteral("ListaStatus"));
    ListaStatus->setMaximumHeight(110);
    // The item text is the status value itself: tbBuscarClick copies the texts of the checked
    // items into the filter, so changing a caption changes what is searched.
    for (const QString &s : StatusTransportePedido()) {
        auto *item = new QListWidgetItem(s, ListaStatus);
        item->setCheckState(Qt::Unchecked);
    }
    cbMarcarDesmarcar = new QCheckBox(QStringLiteral("Marcar/Desmarcar"), this);
    cbMarcarDesmarcar->setObjectName(QStringLiteral("cbMarcarDesmarcar"));
    auto *status = new QVBoxLayout;
    status->addWidget(ListaStatus);
    status->addWidget(cbMarcarDesmarcar);
    filtros->addLayout(status);
    v->addLayout(filtros);
    GradePedidos = new QTableWidget(0, tpColunas, this);
    GradePedidos->setObjectName(QStringLiteral("GradePedidos"));
    GradePedidos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Cód. Cliente"), QStringLiteral("Cliente"),
                                             QStringLiteral("Dt. Lanc."), QStringLiteral("Cód. Operação"), QStringLiteral("Tipo Operação"),
                                             QStringLiteral("Vl Total"), QStringLiteral("Cód. Transp."), QStringLiteral("Transportadora"),
                                             QStringLiteral("Vl. Frete"), QStringLiteral("Dt. Entrega"), QStringLiteral("Localidade"),
                                             QStringLiteral("Cobrança"), QStringLiteral("Peso Bruto"), QStringLiteral("Peso Líquido")});
    v->addWidget(GradePedidos, 1);
    resize(1200, 680);
    LigarBotoesBarra(this, {{"tbAlterar", &TFormTranspPedido::tbAlterarClick}});
    connect(BotaoBarra(this, QStringLiteral("tbGravar")), &QToolButton::clicked, this, [this] { tbGravarClick(); });
    // the orders' carrier, freight and delivery date are only altered here
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Alterar);
    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(cbMarcarDesmarcar, &QCheckBox::toggled, this, [this](bool marcar) {
        // All current states are gathered first and handed over as one list, because
        // MarcarDesmarcarStatus decides on the whole set. Its answer is read by position and so
        // must have one entry per item.
        QList<bool> atuais;
        for (int i = 0; i < ListaStatus->count(); ++i) atuais << (ListaStatus->item(i)->checkState() == Qt::Checked);
        const QList<bool> novos = MarcarDesmarcarStatus(atuais, marcar);
        for (int i = 0; i < ListaStatus->count(); ++i) ListaStatus->item(i)->setCheckState(novos.at(i) ? Qt::Checked : Qt::Unchecked);
    });
    // This must stay after the connect: the box is created unchecked, so setting it emits toggled
    // and runs the handler once to give the statuses their initial marks.
    cbMarcarDesmarcar->setChecked(true);
    // the carrier column: its name follows the code typed; a space opens the list
    connect(GradePedidos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *celula) {
        // The signal also fires for changes made by code. Outside edit mode nothing is looked up,
        // and writing the name below fires it again for column tpTranspNome, which this test
        // stops, so there is no recursion.
        if (!m_editando || celula->column() != tpTransp) return;
        bool ok = false;
        const int codigo = celula->text().trimmed().toInt(&ok);
        // "42" is looked up and shows that carrier's name; "abc", an empty text, 0 or a negative
        // number skips the query and clears the name, as does a code the query does not find.
        const QString nome = ok && codigo > 0 ? ValorTexto(SelecionarValor(kDescricaoTransportadoraPv, codigo)).trimmed() : QString();
        if (QTableWidgetItem *n = GradePedidos->item(celula->row(), tpTranspNome)) n->setText(nome);
    });
    GradePedidos->installEventFilter(this);
    // Starts in browsing mode. With m_pedidos still empty, the edit button stays disabled until a
    // search brings rows.
    definirModo(false);
}

// Watches key presses that reach the grid itself. Returning true consumes the space, so the grid
// does not also handle it as its own key; every other event goes on to the base class.
bool TFormTranspPedido::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GradePedidos && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space && m_editando &&
        GradePedidos->currentColumn() == tpTransp) {
        EscolherTransportadora(GradePedidos->currentRow());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// False means nothing was changed: not editing, row out of range, or no choice made in the dialog.
// On success only the code is written, and the itemChanged handler then fills in the carrier's
// name.
bool TFormTranspPedido::EscolherTransportadora(int linha)
{
    if (!m_editando || linha < 0 || linha >= GradePedidos->rowCount()) return false;
    QLineEdit escolhido;
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, SQLListaTransportadora(), false)) return false;
    GradePedidos->item(linha, tpTransp)->setText(escolhido.text().trimmed());
    return true;
}

// The only place that changes m_editando. The loop uses each cell's item without a null test, so
// the grid must be completely filled first; that is why callers run preencher before this method.
void TFormTranspPedido::definirModo(bool editando)
{
    m_editando = editando;
    BotaoBarra(this, QStringLiteral("tbBuscar"))->setEnabled(!editando);
    BotaoBarra(this, QStringLiteral("tbSair"))->setEnabled(!editando);
    // Editing needs at least one order, the same condition that tbAlterarClick checks again.
    BotaoBarra(this, QStringLiteral("tbAlterar"))->setEnabled(!editando && !m_pedidos.isEmpty());
    BotaoBarra(this, QStringLiteral("tbGravar"))->setEnabled(editando);
    for (int l = 0; l < GradePedidos->rowCount(); ++l)
        for (int c = 0; c < tpColunas; ++c) {
            QTableWidgetItem *item = GradePedidos->item(l, c);
            bool editavel = false;
            for (int e : kColunasEditaveisTransp) editavel = editavel || (editando && e == c);
            // Only the editable bit is switched and the item's other flags are kept. While
            // browsing, e is never accepted, so every cell loses the bit; while editing, only
            // tpTransp, tpFrete and tpEntrega receive it.
            item->setFlags(editavel ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
            // The pale yellow marks the changeable columns while they are locked. The freight cell
            // is yellow when browsing and returns to the default brush when editing; columns
            // outside the list always have the default brush.
            item->setBackground(editavel || !std::count(std::begin(kColunasEditaveisTransp), std::end(kColunasEditaveisTransp), c)
                                    ? QBrush()
                                    : QBrush(QColor(0xFF, 0xFF, 0xE1)));
        }
}

// Runs a new search and replaces m_pedidos. The button is disabled while editing, so typed values
// are not lost through it.
void TFormTranspPedido::tbBuscarClick()
{
    TFiltroTransportePedido f;
    f.empresa = EmpresaAtual;
    f.usuario = ParceiroUsuarioLogado;
    f.qualquerData = cbQualquerData->isChecked();
    f.porEntrega = ComboData->currentIndex() == 1;
    f.de = DataDe->date();
    f.ate = DataAte->date();
    // An empty or non-numeric carrier gives 0, since the result of toInt is used without a check.
    f.transportadora = EditTransportadora->text().trimmed().toInt();
    // The combo index is cast straight to the enum, so the items of ComboEntrega have to stay in
    // the order of the Entrega values. In the same way, porEntrega relies on "Dt. Entrega" being
    // item 1 of ComboData.
    f.entrega = static_cast<TFiltroTransportePedido::Entrega>(ComboEntrega->currentIndex());
    for (int i = 0; i < ListaStatus->count(); ++i)
        if (ListaStatus->item(i)->checkState() == Qt::Checked) f.status << ListaStatus->item(i)->text();
    m_pedidos = ListarPedidosTransporte(f);
    preencher();
    definirModo(false);
}

// Rebuilds every cell with a new item, which drops typed text and also resets flags and colours. A
// call to definirModo has to follow to lock the cells again.
void TFormTranspPedido::preencher()
{
    GradePedidos->setRowCount(int(m_pedidos.size()));
    for (int l = 0; l < m_pedidos.size(); ++l) {
        const TPedidoTransporte &p = m_pedidos.at(l);
        // One text per column, in enum order. A carrier of 0 is shown as blank rather than "0".
        // The carrier, freight and delivery texts are what tbGravarClick later hands to
        // LerTransporteDigitado, even in rows the user did not touch, so their formats must remain
        // readable by it.
        const QStringList t{QString::number(p.pvcod), QString::number(p.pvcliparcod), p.cliente, p.lancamento.toString(QStringLiteral("dd/MM/yyyy")),
                            QString::number(p.opnfcod), p.tipoOperacao, FormatarNumero(QStringLiteral("#,##0.00"), p.pvvltotal),
                            p.transportadora ? QString::number(p.transportadora) : QString(), p.transportadoraNome,
                            FormatarNumero(QStringLiteral("#,##0.00"), p.frete), p.entrega.toString(QStringLiteral("dd/MM/yy")), p.localidade,
                            p.cobranca, FormatarNumero(QStringLiteral("#,##0.00"), p.pesoBruto), FormatarNumero(QStringLiteral("#,##0.00"), p.pesoLiquido)};
        for (int c = 0; c < tpColunas; ++c) GradePedidos->setItem(l, c, new QTableWidgetItem(t.at(c)));
    }
}

void TFormTranspPedido::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_pedidos.isEmpty()) return;
    definirModo(true);
}

// Needs no undo data: edits exist only in the grid, so m_pedidos still has the values from before
// editing. Answering no keeps both the mode and the typed text.
void TFormTranspPedido::Desistir()
{
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir da operação?"), tmConfirmacao) != mrYes) return;
    preencher();
    definirModo(false);
}

void TFormTranspPedido::keyPressEvent(QKeyEvent *evento)
{
    // Escape leaves one level at a time: it offers to cancel an edit, or closes the window when
    // browsing. It returns in both cases, so the base class does not handle the key as well.
    if (evento->key() == Qt::Key_Escape) {
        if (m_editando) Desistir();
        else close();
        return;
    }
    TFormBase::keyPressEvent(evento);
}

void TFormTranspPedido::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações realizadas?"), tmConfirmacao) != mrYes) return;
    // Works on a copy, so that m_pedidos keeps the old values. GravarTransportePedidos receives
    // both lists and needs the old one to tell what was changed.
    QList<TPedidoTransporte> alterados = m_pedidos;
    for (int l = 0; l < alterados.size(); ++l) {
        QString erro;
        // All rows are parsed before anything is written. The first invalid one is selected and
        // its error shown, and the form stays in edit mode with all typed text, even if the rows
        // before it were valid.
        if (!LerTransporteDigitado(alterados[l], GradePedidos->item(l, tpTransp)->text(), GradePedidos->item(l, tpFrete)->text(),
                                   GradePedidos->item(l, tpEntrega)->text(), erro)) {
            GradePedidos->setCurrentCell(l, tpTransp);
            MostrarMensagem(erro, tmAdvertencia);
            return;
        }
    }
    try {
        // only what this edit changed: another station's changes to the other orders stay
        GravarTransportePedidos(alterados, m_pedidos);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // The saved values become the base for the next edit or cancel. After a failed save this line
    // is not reached, so the old base remains and the user can try again or give up.
    m_pedidos = alterados;
    MostrarMensagem(QStringLiteral("Alterações gravadas com sucesso"), tmInformacao);
    definirModo(false);
}
