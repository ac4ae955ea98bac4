/*
 * Shows one representative's goals of one month in a grid, a row per business, and lets them be
 * edited and saved. Selecionar checks the filters, fills the model through LerMetasNegocio and
 * keeps the selection in m_rca, m_ano and m_mes; Alterar then unlocks the cells, and Gravar turns
 * them back into goals with metasDaGrade for GravarMetasMensais. The state lives in m_edicao and
 * m_aberta, from which definirEdicao sets buttons, filters and cells. Changing a filter closes the
 * grid, so the rows shown belong to the kept selection.
 */
#include "commercial/monthly/FormMetaRcaDistri.h"

#include "framework/calendar/DiasUteis.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/NomeMes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// This order is shared by the header labels, the list given to appendRow in Selecionar and the
// model's 8 columns, so a new column changes them all. Position also carries a rule: cells from
// cmFatValor on can be edited, the ones before it stay locked.
enum ColunaMeta { cmCodigo, cmDescricao, cmFatValor, cmFatTipo, cmFatPremio, cmMixValor, cmMixTipo, cmMixPremio };

// The pick list of the premium type columns: opens its list as soon as the cell is edited.
class TDelegateTipoPremio : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The popup waits for the event loop because the view places and shows the editor only after
    // this returns; with c as context, the call is dropped if the editor dies first. The two texts
    // must match those of DescricaoTipoPremio and TipoPremioDaDescricao.
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(pai);
        c->addItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
        QTimer::singleShot(0, c, [c] { c->showPopup(); });
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        // A blank cell makes findText return -1, which max turns into 0, so the list starts on
        // Percentual. Confirming it stores that text, and the list has no blank to go back to.
        c->setCurrentIndex(std::max(0, c->findText(indice.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        modelo->setData(indice, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

QStandardItem *valor(const Decimal &d)
{
    auto *i = new QStandardItem(d.paraTextoBR(2));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// The cells hold only text, so amounts are parsed again here. A missing cell, blank text or text
// that tentarLer refuses gives a default Decimal instead of an error.
Decimal lerValor(const QStandardItemModel *m, int r, int c)
{
    Decimal d;
    const QString t = m->item(r, c) ? m->item(r, c)->text().trimmed() : QString();
    return t.isEmpty() || !Decimal::tentarLer(t, d) ? Decimal() : d;
}

} // namespace

// The window deletes itself on close, so a caller must not use the pointer afterwards. The
// business kind is read once here and serves the reads and saves until then.
TFormMetaRcaDistri::TFormMetaRcaDistri(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormMetaRcaDistri"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Meta de Rca por Negócio"));
    definirKeyPreview(true);
    m_tipoMeta = TipoMetaNegocioEmpresa(EmpresaAtual);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    static constexpr TBotaoBarra selecionar{"tbSelecionar", "Selecionar", "Seleciona as metas"};
    static constexpr TBotaoBarra alterar{"tbAlterar", "Alterar", "Altera as metas"};
    static constexpr TBotaoBarra gravar{"tbGravar", "Gravar", "Grava as metas"};
    static constexpr TBotaoBarra sair{"tbSair", "Sair", "Retorna"};
    topo->addWidget(CriarBarraCadastro(this, {selecionar, alterar, gravar, BotaoAjuda, sair}));
    auto *titulo = new QLabel(QStringLiteral("META RCA/NEGÓCIO"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    topo->addWidget(titulo, 1);
    layout->addLayout(topo);
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);

    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), corpo());
    auto *g = new QGridLayout(filtros);
    g->addWidget(new QLabel(QStringLiteral("Ano"), filtros), 0, 0);
    EditAno = new QLineEdit(QString::number(DataHoraServidor().date().year()), filtros);
    EditAno->setObjectName(QStringLiteral("EditAno"));
    TCompCtrl::Create(EditAno)->SomenteNumeros();
    g->addWidget(EditAno, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Mês"), filtros), 0, 1);
    ComboMes = new QComboBox(filtros);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    // The prompt takes index 0, so the combo's index is the month number itself: 3 is March, and 0
    // fails the month check of ValidarSelecaoMetaMensal.
    ComboMes->addItem(QStringLiteral("--Selecionar--"));
    for (int m = 1; m <= 12; ++m) {
        QString nome = NomeMesMinusculo(m);
        if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
        ComboMes->addItem(nome);
    }
    g->addWidget(ComboMes, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Qtde. Dias Úteis"), filtros), 0, 2);
    EditDiasUteis = new QLineEdit(filtros);
    EditDiasUteis->setObjectName(QStringLiteral("EditDiasUteis"));
    EditDiasUteis->setReadOnly(true);
    g->addWidget(EditDiasUteis, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("RCA"), filtros), 0, 3);
    EditRCA = new QLineEdit(filtros);
    EditRCA->setObjectName(QStringLiteral("EditRCA"));
    TCompCtrl::Create(EditRCA)->SomenteNumeros();
    g->addWidget(EditRCA, 1, 3);
    EditRCADes = new QLineEdit(filtros);
    EditRCADes->setReadOnly(true);
    g->addWidget(EditRCADes, 1, 4);
    btListaRCA = new QToolButton(filtros);
    btListaRCA->setObjectName(QStringLiteral("btListaRCA"));
    btListaRCA->setText(QStringLiteral("..."));
    btListaRCA->setToolTip(QStringLiteral("Listagem de RCAs"));
    g->addWidget(btListaRCA, 1, 5);
    layout->addWidget(filtros);

    m_modelo = new QStandardItemModel(0, 8, this);
    m_modelo->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Fat. Valor"),
                                         QStringLiteral("Fat. Tipo Prêmio"), QStringLiteral("Valor Prêmio"), QStringLiteral("Mix Valor"),
                                         QStringLiteral("Mix Tipo Prêmio"), QStringLiteral("Mix Prêmio")});
    DBGridMetas = new QTableView(corpo());
    DBGridMetas->setObjectName(QStringLiteral("DBGridMetas"));
    DBGridMetas->setModel(m_modelo);
    DBGridMetas->verticalHeader()->hide();
    DBGridMetas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridMetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not own its column delegates, so the grid is also made the parent. One object
    // serves both columns because it keeps no cell state.
    auto *tipos = new TDelegateTipoPremio(DBGridMetas);
    DBGridMetas->setItemDelegateForColumn(cmFatTipo, tipos);
    DBGridMetas->setItemDelegateForColumn(cmMixTipo, tipos);
    layout->addWidget(DBGridMetas, 1);
    PanelDica = new QLabel(QStringLiteral("Nos campos Fat. Tipo Prêmio e Mix Tipo Prêmio, pressione (F2 + Alt + Seta para baixo), para que a "
                                          "lista apareça instantaneamente."),
                           corpo());
    PanelDica->setObjectName(QStringLiteral("PanelDica"));
    PanelDica->setWordWrap(true);
    layout->addWidget(PanelDica);

    connect(tbSelecionar, &QToolButton::clicked, this, [this] { Selecionar(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Connected only after the combo is filled, since adding its first item already emits
    // currentIndexChanged, and after m_modelo exists, since fecharGrade uses it.
    connect(ComboMes, &QComboBox::currentIndexChanged, this, [this] {
        atualizarDiasUteis();
        fecharGrade();
    });
    // a selection's key changed: the grid shown no longer belongs to it
    connect(EditAno, &QLineEdit::textEdited, this, [this] {
        atualizarDiasUteis();
        fecharGrade();
    });
    connect(EditRCA, &QLineEdit::textEdited, this, [this] {
        EditRCADes->clear();
        fecharGrade();
    });
    connect(EditRCA, &QLineEdit::editingFinished, this, [this] {
        const int rca = EditRCA->text().toInt();
        EditRCADes->setText(rca > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from rca join par on parcod = rcaparcod and parsit <> 'I' where rcaparcod = :0"), rca))
                                    : QString());
    });
    connect(btListaRCA, &QToolButton::clicked, this, [this] {
        const QString antes = EditRCA->text();
        PesquisarCodigoSemFonte({EditRCA}, {EditRCADes},
                                QStringLiteral("Select parcod,pardes as Descricao from rca join par on parcod = rcaparcod and parsit <> 'I' "
                                               "where pardes like :0 order by pardes"));
        // textEdited fires for typing and not for text set by code, so a pick from the list has to
        // close the grid here. Picking the same code again keeps the rows.
        if (EditRCA->text() != antes) fecharGrade();
    });
    // a click on a pick-list cell opens its list at once
    connect(DBGridMetas, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (m_edicao && (i.column() == cmFatTipo || i.column() == cmMixTipo)) DBGridMetas->edit(i);
    });
    definirEdicao(false);
    resize(1000, 560);
}

// Gives the working days as day numbers, or an empty list while the year or month is invalid. The
// 1 passed as representative satisfies the third check, so only the date part is judged.
QList<int> TFormMetaRcaDistri::diasUteis() const
{
    const int ano = EditAno->text().toInt();
    const int mes = ComboMes->currentIndex();
    QString m;
    return ValidarSelecaoMetaMensal(ano, mes, 1, m) == 0 ? DiasUteisMes(ano, mes) : QList<int>{};
}

void TFormMetaRcaDistri::atualizarDiasUteis()
{
    QString m;
    const bool valido = ValidarSelecaoMetaMensal(EditAno->text().toInt(), ComboMes->currentIndex(), 1, m) == 0;
    EditDiasUteis->setText(valido ? QString::number(diasUteis().size()) : QString());
}

// The order matters: definirEdicao runs while m_aberta is still true and may enable tbAlterar, so
// that button is switched off last. The kept selection is not reset; it has no use until
// Selecionar sets it again.
void TFormMetaRcaDistri::fecharGrade()
{
    if (m_edicao) definirEdicao(false);
    m_modelo->removeRows(0, m_modelo->rowCount());
    m_aberta = false;
    tbAlterar->setEnabled(false);
}

// After construction, m_edicao changes only here. tbAlterar depends on m_aberta and the row count,
// so Selecionar sets both before calling this. Locking the filters during editing keeps them equal
// to the selection that Gravar will write. New items are editable by default, so the loop also
// locks freshly loaded rows.
void TFormMetaRcaDistri::definirEdicao(bool edicao)
{
    m_edicao = edicao;
    tbGravar->setEnabled(edicao);
    tbAlterar->setEnabled(!edicao && m_aberta && m_modelo->rowCount() > 0);
    tbSelecionar->setEnabled(!edicao);
    ComboMes->setEnabled(!edicao);
    btListaRCA->setEnabled(!edicao);
    EditAno->setReadOnly(edicao);
    EditRCA->setReadOnly(edicao);
    for (int r = 0; r < m_modelo->rowCount(); ++r)
        for (int c = 0; c < m_modelo->columnCount(); ++c)
            if (QStandardItem *i = m_modelo->item(r, c)) {
                i->setEditable(edicao && c >= cmFatValor);
                i->setBackground(c >= cmFatValor && edicao ? QBrush(Qt::white) : QBrush(QColor(0xFF, 0xFF, 0xE1)));
            }
    DBGridMetas->setSelectionBehavior(edicao ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGridMetas->setEditTriggers(edicao ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
}

// An invalid filter gets the focus and a message, and the rows already shown stay. A valid
// selection without rows still opens the grid and returns true.
bool TFormMetaRcaDistri::Selecionar()
{
    QString mensagem;
    const int ano = EditAno->text().toInt(), mes = ComboMes->currentIndex(), rca = EditRCA->text().toInt();
    switch (ValidarSelecaoMetaMensal(ano, mes, rca, mensagem)) {
    case 1: EditAno->setFocus(); break;
    case 2: ComboMes->setFocus(); break;
    case 3: EditRCA->setFocus(); break;
    default: break;
    }
    if (!mensagem.isEmpty()) {
        MostrarMensagem(mensagem, tmAdvertencia);
        return false;
    }
    fecharGrade();
    for (const TMetaNegocio &m : LerMetasNegocio(m_tipoMeta, rca, mes, ano)) {
        auto *codigo = new QStandardItem;
        codigo->setData(m.codigo, Qt::DisplayRole);
        m_modelo->appendRow({codigo, new QStandardItem(m.descricao), valor(m.fatValor), new QStandardItem(DescricaoTipoPremio(m.fatTipoPremio)),
                             valor(m.fatPremio), valor(m.mixValor), new QStandardItem(DescricaoTipoPremio(m.mixTipoPremio)), valor(m.mixPremio)});
    }
    m_aberta = true;
    m_rca = rca;
    m_ano = ano;
    m_mes = mes;
    definirEdicao(false);
    return true;
}

void TFormMetaRcaDistri::Alterar()
{
    if (!exigirDireito(TDireito::Alterar) || m_edicao) return;
    if (!m_aberta || m_modelo->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Não foi encontrado nenhuma definição de negócio para as metas."), tmAdvertencia);
        return;
    }
    definirEdicao(true);
    DBGridMetas->setFocus();
    DBGridMetas->setCurrentIndex(m_modelo->index(0, cmFatValor));
}

// Reverses the fill done by Selecionar and counts on its complete rows: the code, description and
// type cells are read without a null test.
QList<TMetaNegocio> TFormMetaRcaDistri::metasDaGrade() const
{
    QList<TMetaNegocio> r;
    for (int l = 0; l < m_modelo->rowCount(); ++l) {
        TMetaNegocio m;
        m.codigo = m_modelo->item(l, cmCodigo)->data(Qt::DisplayRole).toInt();
        m.descricao = m_modelo->item(l, cmDescricao)->text();
        m.fatValor = lerValor(m_modelo, l, cmFatValor);
        const QString ft = m_modelo->item(l, cmFatTipo)->text();
        // A blank type must stay blank: TipoPremioDaDescricao answers V for anything but
        // Percentual, which would give an untouched business a premium type.
        m.fatTipoPremio = ft.isEmpty() ? QString() : TipoPremioDaDescricao(ft);
        m.fatPremio = lerValor(m_modelo, l, cmFatPremio);
        m.mixValor = lerValor(m_modelo, l, cmMixValor);
        const QString mt = m_modelo->item(l, cmMixTipo)->text();
        m.mixTipoPremio = mt.isEmpty() ? QString() : TipoPremioDaDescricao(mt);
        m.mixPremio = lerValor(m_modelo, l, cmMixPremio);
        r << m;
    }
    return r;
}

// Returns true only once the save has gone through. The goals are copied out of the grid before
// editing closes; if the save throws, editing opens again with the typed values still in the
// cells, ready for another try.
bool TFormMetaRcaDistri::Gravar()
{
    if (!exigirDireito(TDireito::Alterar) || !m_edicao) return false;
    DBGridMetas->setFocus();   // a cell being typed is posted
    DBGridMetas->setCurrentIndex(DBGridMetas->currentIndex());
    const QList<TMetaNegocio> metas = metasDaGrade();
    definirEdicao(false);
    try {
        GravarMetasMensais(this, m_rca, m_ano, m_mes, m_tipoMeta, DiasUteisMes(m_ano, m_mes), metas);
    } catch (const std::exception &e) {
        definirEdicao(true);
        MostrarErroGravacao(e);
        return false;
    }
    // This stays outside the try, so an error while rereading is not reported as a failed save.
    // The rows come back as the database holds them.
    Selecionar();
    return true;
}

void TFormMetaRcaDistri::Desistir()
{
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) definirEdicao(false);
}

// tecla is a reference, so setting it to 0 lets the caller see the key as used, and those branches
// return before the base class gets it. Escape is taken only during editing; otherwise it goes on
// to TFormBase.
void TFormMetaRcaDistri::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_edicao) {
        tecla = 0;
        Desistir();
        return;
    }
    if (sender == DBGridMetas && m_edicao) {
        const QModelIndex atual = DBGridMetas->currentIndex();
        // Enter moves to the next column; typing is ignored in the two pick-list columns
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && atual.isValid()) {
            tecla = 0;
            // From column 7 of row 0, 7 + 1 is not below 8, so the cursor goes to row 1, column 2,
            // past the locked cells. On the last cell of the last row it stays put.
            if (atual.column() + 1 < m_modelo->columnCount()) DBGridMetas->setCurrentIndex(atual.siblingAtColumn(atual.column() + 1));
            else if (atual.row() + 1 < m_modelo->rowCount()) DBGridMetas->setCurrentIndex(m_modelo->index(atual.row() + 1, cmFatValor));
            return;
        }
        // The range is printable ASCII, which the AnyKeyPressed trigger would otherwise take as
        // the start of an edit. F2 and the arrows lie outside it and still work.
        if ((atual.column() == cmFatTipo || atual.column() == cmMixTipo) && tecla >= Qt::Key_Space && tecla <= Qt::Key_AsciiTilde) {
            tecla = 0;
            return;
        }
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
