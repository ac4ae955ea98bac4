/*
 * Runs the product search and hands back the picked row. Nothing is queried while the dialog is
 * built, because the caller fills Pedido and the filter fields afterwards; showEvent makes the
 * first search. Typing, the check boxes, the column box and a header click lead to Pesquisar,
 * which builds the query, stores it in the shared TDMPVBuscaPro instance and lets Carregar fill
 * the grid. EscolherLinha then copies the current row into Escolhido, and the dialog is accepted
 * when that succeeds.
 */
#include "sales/orders/FormPVBuscaPro.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Grid positions of the list's columns. Carregar puts value c of the query into grid column c, so
// these numbers must follow the order of the select list, or EscolherLinha reads the wrong cells.
enum ColunaGradeBuscaPro { cbpProcod = 0, cbpProdes = 3, cbpUvedes = 4, cbpUvecod = 5, cbpUveun = 6, cbpMaster = 7, cbpDisp = 8,
                           cbpPromocao = 12, cbpCampanha = 13, cbpFlex = 14 };

QColor CorDestaqueBuscaPro(DestaqueBuscaProduto d, const QPalette &paleta)
{
    switch (d) {
    case DestaqueBuscaProduto::SemEstoque: return QColor(0x80, 0x00, 0x00);
    case DestaqueBuscaProduto::Promocao: return QColor(0x00, 0x00, 0xFF);
    case DestaqueBuscaProduto::Campanha: return QColor(0x00, 0x80, 0x80);
    case DestaqueBuscaProduto::Flexivel: return paleta.color(QPalette::WindowText);
    case DestaqueBuscaProduto::Normal: break;
    }
    return Qt::black;
}
} // namespace

TFormPVBuscaPro::TFormPVBuscaPro(QWidget *pai) : QDialog(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FormPVBuscaPro"));
    setWindowTitle(QStringLiteral("Busca Produto - [v17.06.21.01]"));
    resize(1200, 600);
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    cbSemEstoque = new QCheckBox(QStringLiteral("Sem estoque"), this);
    cbPromocao = new QCheckBox(QStringLiteral("Promoção"), this);
    ComboColuna = new QComboBox(this);
    const QStringList colunas = ColunasBuscaProdutoPedido(), titulos = TitulosBuscaProdutoPedido();
    // The title is shown and the alias travels as item data into m_coluna, so both lists need the
    // same length and order.
    for (int i = 0; i < colunas.size(); ++i) ComboColuna->addItem(titulos[i], colunas[i]);
    ComboColuna->setCurrentIndex(int(colunas.size()) - 1);
    EditBusca = new QLineEdit(this);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    topo->addWidget(new QLabel(QStringLiteral("Busca por"), this));
    topo->addWidget(ComboColuna);
    topo->addWidget(EditBusca, 1);
    topo->addWidget(cbSemEstoque);
    topo->addWidget(cbPromocao);
    l->addLayout(topo);
    DBGridB = CriarGradeConsulta(this, QStringLiteral("DBGridB"));
    l->addWidget(DBGridB, 1);

    for (QCheckBox *c : {cbSemEstoque, cbPromocao})
        connect(c, &QCheckBox::clicked, this, [this] {
            // clear() does not emit textEdited, so just the explicit search below runs; Pesquisar
            // reads "%" as an empty text.
            EditBusca->clear();
            Pesquisar(QStringLiteral("%"));
        });
    connect(EditBusca, &QLineEdit::textEdited, this, [this](const QString &t) { Pesquisar(t); });
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] {
        if (EscolherLinha()) accept();
    });
    connect(ComboColuna, &QComboBox::activated, this, [this] { DefinirColunaBusca(ComboColuna->currentData().toString()); });
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // The combo and the grid headers share one title list, so the section number is also the
        // combo index. setCurrentIndex does not emit activated, so DefinirColunaBusca does not run
        // and the typed text survives for the search in the new column.
        const QString texto = EditBusca->text();
        ComboColuna->setCurrentIndex(coluna);
        m_coluna = ComboColuna->currentData().toString();
        ValorFiltro.clear();
        Pesquisar(texto);
        DBGridB->setCurrentCell(DBGridB->currentRow() < 0 ? 0 : DBGridB->currentRow(), coluna);
        EditBusca->setFocus();
    });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] {
        if (EscolherLinha()) accept();
    });
}

TFormPVBuscaPro::~TFormPVBuscaPro()
{
    // The child widgets still exist in this body; QWidget deletes them later. Without a current
    // cell, column 1 is kept.
    TDMPVBuscaPro::Instancia().UltimaColuna = DBGridB->currentColumn() < 0 ? 1 : DBGridB->currentColumn();
}

FiltroBuscaProdutoPedido TFormPVBuscaPro::Filtro() const
{
    FiltroBuscaProdutoPedido f;
    f.pedido = Pedido;
    f.campoFiltro = CampoFiltro;
    f.valorFiltro = ValorFiltro;
    f.semEstoque = cbSemEstoque->isChecked();
    f.promocao = cbPromocao->isChecked();
    return f;
}

int TFormPVBuscaPro::Pesquisar(const QString &texto)
{
    // A refused text returns before the grid is touched, so the earlier rows stay on screen.
    if (!BuscaProdutoPedidoLiberada(m_coluna, texto == QLatin1String("%") ? QString() : texto)) return -1;
    try {
        const TFiltroSQL c = ConsultaBuscaProdutoPedido(Filtro(), m_coluna, texto == QLatin1String("%") ? QString() : texto);
        auto &dados = TDMPVBuscaPro::Instancia();
        dados.consulta = c;
        dados.aberta = true;
        return Carregar(c);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return 0;
    }
}

int TFormPVBuscaPro::Carregar(const TFiltroSQL &consulta)
{
    auto q = AbrirConsulta(consulta.sql, consulta.valores);
    const QStringList titulos = TitulosBuscaProdutoPedido();
    // clear() drops the header labels too, so they are set again on each load.
    DBGridB->clear();
    DBGridB->setColumnCount(int(titulos.size()));
    DBGridB->setHorizontalHeaderLabels(titulos);
    DBGridB->setRowCount(q->quantidadeLinhas());
    int linha = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linha) {
        const QColor cor = CorDestaqueBuscaPro(DestaqueLinhaBuscaProduto(q->decimal(QStringLiteral("estdisp")), q->inteiro(QStringLiteral("promocao")),
                                                                         q->inteiro(QStringLiteral("campanha")), q->decimal(QStringLiteral("percdesc"))),
                                               palette());
        for (int c = 0; c < titulos.size(); ++c) {
            const QVariant v = q->valorOuVazio(c);
            auto *item = new QTableWidgetItem(TextoCelulaConsulta(v));
            // The cell text is formatted for display; the raw value goes into UserRole, where
            // EscolherLinha reads it without parsing.
            item->setData(Qt::UserRole, v);
            item->setForeground(cor);
            DBGridB->setItem(linha, c, item);
        }
    }
    // With a current row set, Enter can choose at once.
    if (DBGridB->rowCount() > 0) DBGridB->setCurrentCell(0, 1);
    return DBGridB->rowCount();
}

void TFormPVBuscaPro::DefinirColunaBusca(const QString &coluna)
{
    if (!ColunaBuscaProdutoPedidoValida(coluna)) return;
    m_coluna = coluna;
    ComboColuna->setCurrentIndex(std::max(0, ComboColuna->findData(coluna)));
    ValorFiltro.clear();
    EditBusca->clear();
    Pesquisar(QStringLiteral("%"));
}

bool TFormPVBuscaPro::EscolherLinha()
{
    const int linha = DBGridB->currentRow();
    if (linha < 0 || !DBGridB->item(linha, cbpProcod)) return false;
    auto valor = [&](int c) { return DBGridB->item(linha, c) ? DBGridB->item(linha, c)->data(Qt::UserRole) : QVariant(); };
    Escolhido.procod = valor(cbpProcod).toInt();
    Escolhido.prodes = valor(cbpProdes).toString();
    Escolhido.uvecod = valor(cbpUvecod).toInt();
    Escolhido.uvedes = valor(cbpUvedes).toString();
    Escolhido.uveun = valor(cbpUveun).toString();
    Escolhido.proembmaster = valor(cbpMaster).toString();
    // A code of 0, which a missing or empty cell also gives, counts as no choice, although
    // Escolhido has been overwritten by then.
    Selecionado = Escolhido.procod > 0;
    return Selecionado;
}

void TFormPVBuscaPro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    auto &dados = TDMPVBuscaPro::Instancia();
    // An exact filter set by the caller outranks the stored query and forces a new search.
    if (dados.aberta && ValorFiltro.trimmed().isEmpty()) {
        Carregar(dados.consulta);
        // Carregar has to run first, since it sets the column count used as the upper limit: with
        // 15 columns a stored 20 becomes 14.
        const int coluna = std::clamp(dados.UltimaColuna, 0, DBGridB->columnCount() - 1);
        if (DBGridB->rowCount() > 0) DBGridB->setCurrentCell(0, coluna);
    } else {
        Pesquisar(QStringLiteral("%"));
    }
    DBGridB->setFocus();
    QApplication::alert(this);
}

void TFormPVBuscaPro::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Selecionado = false;
        reject();
        return;
    }
    // Enter is consumed here even when the list is empty, so the dialog stays open and QDialog
    // does not press a default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (EscolherLinha()) accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
