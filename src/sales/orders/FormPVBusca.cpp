/*
 * Builds a dialog that searches orders by date, status, code filters and free text, and keeps the
 * one the user picks. The constructor creates the widgets and connects the controls to Selecionar,
 * which turns them into a filter through Filtro, runs the query and refills and colours the grid.
 * Return in the search box or a double click goes to EscolherLinha, which stores the order and
 * company numbers of the current row before the dialog is accepted. The constructor runs no search
 * itself, so the first one comes from a caller or a user action.
 */
#include "sales/orders/FormPVBusca.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarCodigo.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// the search column chosen last, kept while the program runs
QString &ColunaBuscaLembrada()
{
    // Built on the first call and returned by reference, so an assignment to the call's result
    // changes the value every later dialog starts with.
    static QString coluna = QStringLiteral("pvcod");
    return coluna;
}

// The lookups of the code filters: the description of a code and the list by name.
struct LookupFiltroBusca {
    // Takes the numeric code as :0 and gives a single text.
    const char *descricao;
    // Takes a like pattern as :0 and gives the code first, then the text shown beside it.
    const char *lista;
};
// The inner join limits both queries to rows of par that also have a cli row, so the code of any
// other partner finds no description.
const LookupFiltroBusca kLookupCliente{"select pardes from par join cli on cliparcod = parcod where parcod = :0",
                                       "select parcod as \"Código\", pardes as \"Descrição\" from par join cli on cliparcod = parcod "
                                       "where pardes like :0 order by pardes"};
const LookupFiltroBusca kLookupVendedor{"select pardes from par join rca on rcaparcod = parcod where parcod = :0",
                                        "select parcod as \"Código\", pardes as \"Descrição\" from par join rca on rcaparcod = parcod "
                                        "where pardes like :0 order by pardes"};
// The left join keeps a load that has no driver, and coalesce turns its missing name into an empty
// text. The list matches on the code itself, hence the cast to text for like, and shows the
// highest codes first.
const LookupFiltroBusca kLookupCarregamento{"select coalesce(m.pardes, '') from car left join par m on m.parcod = car.carmotparcod where carcod = :0",
                                            "select carcod as \"Código\", coalesce(m.pardes, '') as \"Motorista\" from car "
                                            "left join par m on m.parcod = car.carmotparcod "
                                            "where cast(carcod as varchar(20)) like :0 order by carcod desc"};
const LookupFiltroBusca kLookupEmpresa{"select pardes from par join emp on empparcod = parcod where parcod = :0",
                                       "select parcod as \"Código\", pardes as \"Descrição\" from par join emp on empparcod = parcod "
                                       "where pardes like :0 order by pardes"};
const LookupFiltroBusca kLookupLocalidade{"select locdes from loc where loccod = :0",
                                          "select loccod as \"Código\", locdes as \"Descrição\" from loc where locdes like :0 order by locdes"};

// Row colours by the order's status ('OR' "ORÇAMENTO", 'AP' "PENDENTE", 'AB' "BLOQUEADO",
// 'AA' "APROVADO", 'MP' "SEPARANDO", 'MT' "MONTADO", 'FT' "FATURADO"), any other black.
QColor CorStatusBusca(const QString &status)
{
    // The match is exact, so callers must trim padding from the status first.
    static const QHash<QString, QColor> cores{
        {QStringLiteral("OR"), QColor(0x00, 0x40, 0x40)}, {QStringLiteral("AP"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("AA"), QColor(0x00, 0x80, 0xC0)}, {QStringLiteral("MP"), QColor(0xFF, 0x80, 0x00)},
        {QStringLiteral("MT"), QColor(0x00, 0x80, 0x00)}, {QStringLiteral("FT"), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral("AB"), QColor(0x80, 0x00, 0x80)}};
    return cores.value(status, QColor(Qt::black));
}

// Zero-based position of "Sta" in the title list in Selecionar: "Número" is 0 and "UF" is 14.
// Adding or moving a column before it means changing this number too, or the wrong column is
// hidden and read for the colours.
constexpr int kColunaStatusBusca = 15;

// The alias is stored as the combo item's data and handed to the query builder; the title is only
// displayed. The first entry is also the fallback when the remembered alias is not found.
const struct {
    const char *alias;
    const char *titulo;
} kColunasDialogoBusca[] = {{"pvcod", "Número"}, {"cliente", "Cliente"}, {"fantasia", "Fantasia"}, {"rca", "Vendedor"},
                            {"localidade", "Localidade"}, {"cidade", "Cidade"}};

} // namespace

TFormPVBusca::TFormPVBusca(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPVBusca"));
    setWindowTitle(QStringLiteral("Busca - [v23.09.26.01]"));
    resize(1100, 600);
    auto *l = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    l->addLayout(g);
    const QDate hoje = QDate::currentDate();
    // The period starts as the last week: opened on 15/03, it runs from 08/03 to 15/03. Changing a
    // date or CheckQData starts no search; the new value counts from the next one.
    DTPVenc1 = new QDateEdit(hoje.addDays(-7), this);
    DTPVenc2 = new QDateEdit(hoje, this);
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    g->addWidget(DTPVenc1, 0, 1);
    g->addWidget(DTPVenc2, 0, 2);
    g->addWidget(CheckQData, 0, 3);
    // Sets the initial state before connecting, and listens to clicked rather than toggled, so
    // only a user's click runs a search, not a setChecked made by code.
    auto caixa = [this](const char *texto, bool marcado) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setChecked(marcado);
        connect(c, &QCheckBox::clicked, this, [this] { Selecionar(); });
        return c;
    };
    cbAP = caixa("Orçamento", true);
    cbAB = caixa("Bloqueado", true);
    cbAA = caixa("Aprovado", true);
    cbMP = caixa("Separando", true);
    cbMT = caixa("Montado", true);
    cbFT = caixa("Faturado", false);
    cbBloq = caixa("Somente Bloqueado Auto.", false);
    chkObservacao = caixa("Somente Com Observação", false);
    int c = 0;
    for (QCheckBox *x : {cbAP, cbAB, cbAA, cbMP, cbMT, cbFT, cbBloq, chkObservacao}) g->addWidget(x, 1, c++);
    // The search runs when editing ends, by Return or loss of focus, not at each digit.
    auto codigo = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(90);
        connect(e, &QLineEdit::editingFinished, this, [this] { Selecionar(); });
        return e;
    };
    EditDev = codigo("EditDev");
    EditRca = codigo("EditRca");
    EditCarCod = codigo("EditCarCod");
    EditEmpCod = codigo("EditEmpCod");
    EditNota = codigo("EditNota");
    EditLoccod = codigo("EditLoccod");
    // One row per code filter. A null lookup, as for "Nota", gives a plain field with no list
    // button or description.
    const struct {
        const char *rotulo;
        QLineEdit *e;
        const LookupFiltroBusca *lookup;
        const char *descricao;
        const char *lista;
    } codigos[] = {{"Cliente", EditDev, &kLookupCliente, "EditDevDes", "bbDev"},
                   {"Vendedor", EditRca, &kLookupVendedor, "EditRcaDes", "bbRca"},
                   {"Carregamento (Motorista)", EditCarCod, &kLookupCarregamento, "EditCarDes", "bbCar"},
                   {"Empresa", EditEmpCod, &kLookupEmpresa, "EditEmpDes", "bbEmp"},
                   {"Nota", EditNota, nullptr, nullptr, nullptr},
                   {"Localidade", EditLoccod, &kLookupLocalidade, "EditLocDes", "bbLoc"}};
    c = 0;
    for (const auto &x : codigos) {
        g->addWidget(new QLabel(QString::fromUtf8(x.rotulo), this), 2, c);
        auto *linha = new QHBoxLayout;
        linha->addWidget(x.e);
        if (x.lookup) {
            // a description beside the code and a list button
            auto *descricao = new QLineEdit(this);
            descricao->setObjectName(QString::fromLatin1(x.descricao));
            descricao->setReadOnly(true);
            descricao->setFocusPolicy(Qt::NoFocus);
            auto *lista = new QPushButton(QStringLiteral("..."), this);
            lista->setObjectName(QString::fromLatin1(x.lista));
            lista->setMaximumWidth(28);
            linha->addWidget(lista);
            linha->addWidget(descricao);
            // Copied out of x because codigos is gone when the constructor returns, while the
            // lambdas below live on. The lookup pointers stay valid since they point to constants
            // at namespace scope.
            QLineEdit *codigoEdit = x.e;
            const LookupFiltroBusca *lookup = x.lookup;
            // Empty or non-numeric text converts to 0, which clears the description without a
            // query; "12" looks up code 12.
            const auto descrever = [codigoEdit, descricao, lookup] {
                const int codigo = codigoEdit->text().trimmed().toInt();
                descricao->setText(codigo > 0 ? ValorTexto(SelecionarValor(QString::fromUtf8(lookup->descricao), codigo)) : QString());
            };
            connect(codigoEdit, &QLineEdit::editingFinished, this, descrever);
            // Text set by code does not emit editingFinished, so after a choice the description
            // and the search are refreshed explicitly.
            connect(lista, &QPushButton::clicked, this, [this, codigoEdit, descricao, lookup, descrever] {
                if (codigoEdit->isReadOnly()) return;
                if (PesquisarCodigoSemFonte({codigoEdit}, {descricao}, QString::fromUtf8(lookup->lista), false)) {
                    descrever();
                    Selecionar();
                }
            });
            // Kept so the constructor can fill the descriptions once the initial codes are in
            // place.
            m_descricoes.append(descrever);
        }
        g->addLayout(linha, 3, c++);
    }
    // A user without this privilege is held to their own code as seller: the field is read-only
    // and its list button disabled. This must follow the loop above, which names the button
    // findChild looks for, and precede the descrever calls, so the seller's name appears at once.
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        EditRca->setText(QString::number(ParceiroUsuarioLogado));
        EditRca->setReadOnly(true);
        if (auto *b = findChild<QPushButton *>(QStringLiteral("bbRca"))) b->setEnabled(false);
    }
    for (const auto &descrever : m_descricoes) descrever();
    cbCanalVenda = new QComboBox(this);
    cbCanalVenda->addItems({QStringLiteral("Todos"), QStringLiteral("Pedido de Venda"), QStringLiteral("Força de Vendas")});
    connect(cbCanalVenda, &QComboBox::activated, this, [this] { Selecionar(); });
    g->addWidget(new QLabel(QStringLiteral("Canal de Venda:"), this), 2, c);
    g->addWidget(cbCanalVenda, 3, c++);
    CBG = caixa("G", true);
    CBGC = caixa("GC", true);
    CBC = caixa("C", true);
    auto *ops = new QHBoxLayout;
    ops->addWidget(new QLabel(QStringLiteral("Operação:"), this));
    for (QCheckBox *x : {CBG, CBGC, CBC}) ops->addWidget(x);
    g->addLayout(ops, 3, c++);
    auto *busca = new QHBoxLayout;
    ComboColuna = new QComboBox(this);
    for (const auto &col : kColunasDialogoBusca) ComboColuna->addItem(QString::fromUtf8(col.titulo), QString::fromLatin1(col.alias));
    // findData gives -1 for an unknown alias; max turns that into 0, the "Número" entry.
    ComboColuna->setCurrentIndex(std::max(0, ComboColuna->findData(ColunaBuscaLembrada())));
    EditBusca = new QLineEdit(this);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    auto *bbSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    busca->addWidget(new QLabel(QStringLiteral("Busca por"), this));
    busca->addWidget(ComboColuna);
    busca->addWidget(EditBusca, 1);
    busca->addWidget(bbSelecionar);
    l->addLayout(busca);
    DBGridB = CriarGradeConsulta(this, QStringLiteral("DBGridB"));
    l->addWidget(DBGridB, 1);
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    // Each edit of the text by the user runs a new query.
    connect(EditBusca, &QLineEdit::textEdited, this, [this] { Selecionar(); });
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] {
        if (EscolherLinha()) accept();
    });
    connect(ComboColuna, &QComboBox::activated, this, [this] {
        ColunaBuscaLembrada() = ComboColuna->currentData().toString();
        Selecionar();
    });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] {
        if (EscolherLinha()) accept();
    });
    // Return is the search's own (the row found, or nothing): no list button answers it
    for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);
    // a title click sorts on that column; a second click on it reverses the order
    DBGridB->horizontalHeader()->setSectionsClickable(true);
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // Clicking column 4 after another column sorts it ascending, a second click descending, a
        // third ascending again; moving to column 5 starts at ascending.
        m_ordemDescendente = coluna == m_colunaOrdenada ? !m_ordemDescendente : false;
        m_colunaOrdenada = coluna;
        DBGridB->sortItems(coluna, m_ordemDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

FiltroBuscaPedido TFormPVBusca::Filtro() const
{
    FiltroBuscaPedido f;
    f.inicio = DTPVenc1->date();
    f.fim = DTPVenc2->date();
    f.qualquerData = CheckQData->isChecked();
    f.orcamento = cbAP->isChecked();
    f.bloqueado = cbAB->isChecked();
    f.aprovado = cbAA->isChecked();
    f.separando = cbMP->isChecked();
    f.montado = cbMT->isChecked();
    f.faturado = cbFT->isChecked();
    f.somenteBloqueadoAuto = cbBloq->isChecked();
    f.somenteComObservacao = chkObservacao->isChecked();
    // An empty or non-numeric code field yields 0 here and in the five fields below.
    f.cliente = EditDev->text().toInt();
    f.rca = EditRca->text().toInt();
    f.carregamento = EditCarCod->text().toInt();
    f.empresa = EditEmpCod->text().toInt();
    f.nota = EditNota->text().toInt();
    f.localidade = EditLoccod->text().toInt();
    f.canal = cbCanalVenda->currentIndex();
    f.operacaoG = CBG->isChecked();
    f.operacaoGC = CBGC->isChecked();
    f.operacaoC = CBC->isChecked();
    return f;
}

// Returns the row count given by the grid loader. A result of 0 can mean either no match or a
// failed query, since an Excecao is shown as a warning and not passed on.
int TFormPVBusca::Selecionar()
{
    try {
        const TFiltroSQL c = ConsultaBuscaPedido(Filtro(), ComboColuna->currentData().toString(), EditBusca->text());
        const int linhas = CarregarGradeConsulta(DBGridB, c.sql, c.valores,
                                                 {QStringLiteral("Número"), QStringLiteral("Filial"), QStringLiteral("Dt.Lan"), QStringLiteral("Cód.Cli"),
                                                  QStringLiteral("Cliente"), QStringLiteral("Total"), QStringLiteral("Vl.Atendido"), QStringLiteral("Cob"),
                                                  QStringLiteral("Pl.Pg"), QStringLiteral("Oper"), QStringLiteral("Fantasia"), QStringLiteral("Vendedor"),
                                                  QStringLiteral("Localidade"), QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("Sta")});
        // the status gives the row's colour; it is not a column of its own
        DBGridB->setColumnHidden(kColunaStatusBusca, true);
        for (int l = 0; l < DBGridB->rowCount(); ++l) {
            const QTableWidgetItem *status = DBGridB->item(l, kColunaStatusBusca);
            // A missing status cell becomes an empty text, which gets the default black.
            const QColor cor = CorStatusBusca(status ? status->text().trimmed() : QString());
            for (int col = 0; col < DBGridB->columnCount(); ++col)
                if (QTableWidgetItem *item = DBGridB->item(l, col)) item->setForeground(cor);
        }
        return linhas;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return 0;
    }
}

// Returns true only for a positive order number, and callers accept the dialog only then. With no
// current row or no number cell, the previously stored choice is left untouched.
bool TFormPVBusca::EscolherLinha()
{
    const int linha = DBGridB->currentRow();
    if (linha < 0 || !DBGridB->item(linha, 0)) return false;
    // The points are removed before converting because toInt would reject them: "1.234" becomes
    // 1234. Text that still isn't a number gives 0, and so a false result.
    m_pedido = DBGridB->item(linha, 0)->text().remove(QLatin1Char('.')).toInt();
    // Column 1 is "Filial"; a missing cell gives company 0 without rejecting the row.
    m_empresa = DBGridB->item(linha, 1) ? DBGridB->item(linha, 1)->text().remove(QLatin1Char('.')).toInt() : 0;
    return m_pedido > 0;
}
