/*
 * Lets the user pick a basket, a quantity and the products wanted, and hands them to whatever
 * order the dialog was given. The description box triggers the loading of the products into
 * m_produtos, which holds the marks; the table is only a redrawn picture of it. Inclusion goes
 * through the two functions of TDestinoCesta, so the dialog does not know whether the order is
 * stored or in memory.
 */
#include "counter/FormAddCesta.h"
#include "framework/forms/FormAguarde.h"
#include "framework/grid/BuscaColuna.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"

#include <algorithm>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Wraps a stored order in the two functions and delegates to the general constructor; the codes
// are captured by value and so outlive this call.
TFrmAddCesta::TFrmAddCesta(int empresa, int pedido, QWidget *pai)
    : TFrmAddCesta(TDestinoCesta{[empresa, pedido] { return CestaLancadaPedido(empresa, pedido); },
                                 [empresa, pedido](int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir) {
                                     IncluirCestaNoPedido(empresa, pedido, cesta, quantidade, produtos, substituir);
                                 }},
                   pai)
{
}

TFrmAddCesta::TFrmAddCesta(TDestinoCesta destino, QWidget *pai) : QDialog(pai), m_destino(std::move(destino))
{
    setObjectName(QStringLiteral("FrmAddCesta"));
    setWindowTitle(QStringLiteral("Incluir Cesta"));
    resize(720, 480);
    auto *v = new QVBoxLayout(this);
    auto *cab = new QHBoxLayout;
    auto *f = new QFormLayout;
    auto *linhaCesta = new QHBoxLayout;
    EditCesta = new QLineEdit(this);
    EditCesta->setObjectName(QStringLiteral("EditCesta"));
    EditCesta->setMaximumWidth(90);
    bbCesta = new QToolButton(this);
    bbCesta->setObjectName(QStringLiteral("bbCesta"));
    bbCesta->setText(QStringLiteral("..."));
    EditCestaDes = new QLineEdit(this);
    EditCestaDes->setObjectName(QStringLiteral("EditCestaDes"));
    EditCestaDes->setReadOnly(true);
    linhaCesta->addWidget(EditCesta);
    linhaCesta->addWidget(bbCesta);
    linhaCesta->addWidget(EditCestaDes, 1);
    f->addRow(QStringLiteral("Cesta"), linhaCesta);
    EditQtde = new QLineEdit(this);
    EditQtde->setObjectName(QStringLiteral("EditQtde"));
    EditQtde->setMaximumWidth(90);
    // Accepts up to six digits and also an empty text, which later reads as quantity 0.
    EditQtde->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), EditQtde));
    f->addRow(QStringLiteral("Qtde"), EditQtde);
    cab->addLayout(f, 1);
    SbIncluir = new QPushButton(QStringLiteral("&Incluir no Pedido"), this);
    SbIncluir->setObjectName(QStringLiteral("SbIncluir"));
    cab->addWidget(SbIncluir, 0, Qt::AlignBottom);
    v->addLayout(cab);
    auto *grupo = new QGroupBox(QStringLiteral("Produtos"), this);
    auto *vg = new QVBoxLayout(grupo);
    DBGrid1 = new QTableWidget(0, 4, grupo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Produto"), QStringLiteral("."), QStringLiteral("Qtde")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    vg->addWidget(DBGrid1);
    v->addWidget(grupo, 1);

    // The lookup fills the description, and the change of that text is what loads the basket, both
    // for a typed code and for one picked with the button.
    VincularLookupCodigo(EditCesta, bbCesta, QStringLiteral("select cesta_descricao from cesta where cesta_id = :0"),
                         QStringLiteral("select cesta_id, cesta_descricao from cesta where cesta_descricao like :0 order by cesta_descricao"), {EditCestaDes});
    // a basket found or chosen lists its products; none lists nothing
    connect(EditCestaDes, &QLineEdit::textChanged, this, [this] { CarregarCesta(EditCestaDes->text().isEmpty() ? 0 : EditCesta->text().toInt()); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AlternarMarca(linha); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) AlternarTodos();
        else BuscarNaColunaTabela(DBGrid1, coluna, QStringLiteral("Busca de Produtos"), QStringLiteral("Produto não encontrado."));
    });
    connect(SbIncluir, &QPushButton::clicked, this, [this] { SbIncluirClick(); });
}

void TFrmAddCesta::CarregarCesta(int cesta)
{
    m_cesta = cesta;
    m_produtos = cesta > 0 ? ProdutosCesta(cesta) : std::vector<TProdutoCesta>{};
    // The title doubles as the state of AlternarTodos, so a new basket must start again from "X".
    DBGrid1->horizontalHeaderItem(0)->setText(QStringLiteral("X"));
    MostrarProdutos();
}

void TFrmAddCesta::MostrarProdutos()
{
    // Row l always shows m_produtos[l]. AlternarMarca relies on this match, so sorting the table
    // alone would mark the wrong product.
    DBGrid1->setRowCount(int(m_produtos.size()));
    for (int l = 0; l < int(m_produtos.size()); ++l) {
        const TProdutoCesta &p = m_produtos[size_t(l)];
        const QStringList celulas{p.marcado ? QStringLiteral("X") : QString(), QString::number(p.produto), p.descricao, QString::number(p.quantidade)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            if (c == 0) item->setTextAlignment(Qt::AlignCenter);
            DBGrid1->setItem(l, c, item);
        }
    }
}

void TFrmAddCesta::AlternarMarca(int linha)
{
    // The current row is -1 when nothing is selected, which the blank key can pass on.
    if (linha < 0 || linha >= int(m_produtos.size())) return;
    m_produtos[size_t(linha)].marcado = !m_produtos[size_t(linha)].marcado;
    MostrarProdutos();
    DBGrid1->setCurrentCell(linha, 0);
}

void TFrmAddCesta::AlternarTodos()
{
    QTableWidgetItem *titulo = DBGrid1->horizontalHeaderItem(0);
    // The title decides, not the rows: with "X" showing and one of five products unmarked by hand,
    // a click unmarks all five, and the next click marks them all.
    const bool marcar = titulo->text() != QLatin1String("X");
    MostrarAguarde(agProcessando);
    for (TProdutoCesta &p : m_produtos) p.marcado = marcar;
    titulo->setText(marcar ? QStringLiteral("X") : QString());
    MostrarProdutos();
    FecharAguarde();
    if (!m_produtos.empty()) DBGrid1->setCurrentCell(0, 0);
}

bool TFrmAddCesta::SbIncluirClick()
{
    try {
        bool substituir = false;
        const int quantidade = EditQtde->text().toInt();
        // the checks first, so the replace question comes only for a complete choice
        if (m_cesta > 0 && quantidade > 0 && std::any_of(m_produtos.begin(), m_produtos.end(), [](const TProdutoCesta &p) { return p.marcado; })
            && m_destino.cestaLancada() > 0) {
            // Any answer but yes returns to the open dialog with the marks and quantity kept.
            if (MostrarMensagem(QStringLiteral("Uma Cesta já foi lançada deseja substituir?"), tmConfirmacao) != mrYes) return false;
            substituir = true;
        }
        // An incomplete choice comes straight here without the question; an Excecao raised by the
        // inclusion is shown below and keeps the dialog open.
        m_destino.incluir(m_cesta, quantidade, m_produtos, substituir);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        // Focus goes to the basket first, then to the quantity; when both are filled it stays
        // where it was.
        if (m_cesta <= 0) EditCesta->setFocus();
        else if (EditQtde->text().toInt() <= 0) EditQtde->setFocus();
        return false;
    }
    // Set only after the inclusion returned without raising, since Abrir reports this flag and not
    // the dialog's result code.
    m_incluiu = true;
    accept();
    return true;
}

void TFrmAddCesta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space && DBGrid1->hasFocus()) {
        AlternarMarca(DBGrid1->currentRow());
        return;
    }
    // Enter moves to the next field as Tab does; passed on to QDialog it could press the default
    // button and include the basket too early.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !DBGrid1->hasFocus()) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Runs the dialog modally and returns true only if the basket was included; closing it in another
// way gives false.
bool TFrmAddCesta::Abrir(int empresa, int pedido, QWidget *pai)
{
    TFrmAddCesta janela(empresa, pedido, pai);
    janela.exec();
    return janela.Incluiu();
}
