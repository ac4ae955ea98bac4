/*
 * Shows a company's accumulated sales for a period in a grid. The constructor prepares the
 * dataset's captions, binds it to the grid and connects the buttons, but loads nothing. Selecionar
 * then builds the statement from the two dates and reopens the same dataset, so the grid binding
 * is made once and serves every later query.
 */
#include "sales/invoicing/FormVenAcumulada.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/VendaAcumulada.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormVenAcumulada::TFormVenAcumulada(QWidget *pai) : TFormBase(pai), m_resultados(std::make_unique<TDataSet>())
{
    setObjectName(QStringLiteral("FormVenAcumulada"));
    setWindowTitle(QStringLiteral("Consultar Nota Fiscal - Entrada"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_resultados->nome = QStringLiteral("QueryResultados");
    auto *layout = new QVBoxLayout(corpo());
    auto *periodo = new QHBoxLayout;
    // The server's date, not the workstation's, fills both ends of the period.
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, corpo());
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, corpo());
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    BotaoSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    BotaoSelecionar->setObjectName(QStringLiteral("BotaoSelecionar"));
    BotaoSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    BotaoSair->setObjectName(QStringLiteral("BotaoSair"));
    periodo->addWidget(new QLabel(QStringLiteral("Período"), corpo()));
    periodo->addWidget(Dti);
    periodo->addWidget(new QLabel(QStringLiteral("a"), corpo()));
    periodo->addWidget(Dtf);
    periodo->addWidget(BotaoSelecionar);
    periodo->addStretch();
    periodo->addWidget(BotaoSair);
    layout->addLayout(periodo);
    Grid = new QTableView(corpo());
    Grid->setObjectName(QStringLiteral("Grid"));
    // the statement's columns under captions, not their names
    const std::pair<const char *, const char *> titulos[] = {
        {"demi", "Dia"},       {"atendido", "Atendido"}, {"nao_faturado", "Não Faturado"}, {"faturado", "Faturado"},
        {"custo", "Custo"},    {"lucro", "Lucro"},       {"bonificado", "Bonificado"},     {"cancelado", "Cancelado"},
        {"devolvido", "Devolvido"}, {"corte", "Corte"}};
    // The names on the left have to match the columns the statement returns, or a caption ends up
    // on a field the query does not fill. Captions go through fromUtf8 because of accents such as
    // the one in "Não Faturado"; the field names are plain ASCII.
    for (const auto &[campo, titulo] : titulos) m_resultados->definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(titulo));
    // The form keeps ownership of the dataset through m_resultados; the data source gets just the
    // raw pointer.
    VincularGrade(Grid, new TFonteDados(m_resultados.get(), this));
    layout->addWidget(Grid, 1);
    resize(900, 520);
    connect(BotaoSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    // a click on a title looks a value up in that column
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { BuscarNaColuna(Grid, coluna, QStringLiteral("Busca de NF"), QStringLiteral("NF não encontrada.")); });
}

// Defined here because the header only forward-declares TDataSet, and unique_ptr needs the
// complete type to delete it.
TFormVenAcumulada::~TFormVenAcumulada() = default;

void TFormVenAcumulada::Selecionar()
{
    // Built before the dataset is closed, so an exception at this point leaves the previous result
    // on screen.
    const TFiltroSQL s = SqlVendaAcumulada(EmpresaAtual, Dti->date(), Dtf->date());
    // The open result is closed before its SQL and parameters are replaced. The parameters come
    // from the same TFiltroSQL as the text, so both must be swapped together.
    m_resultados->fechar();
    m_resultados->definirSQL(s.sql);
    m_resultados->definirParametros(s.valores);
    m_resultados->abrir();
}
