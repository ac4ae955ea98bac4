/*
 * Collects the filters of the contract listing and opens the report with them. The constructor
 * builds the controls, Relatorio turns their current state into report parameters, and
 * bbImprimirClick shows the result in the chosen format. Statuses, orders and formats travel as
 * positions in their lists, so the order of those texts is part of the contract with the report.
 */
#include "commercial/verba/FormRelContratoVerba.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds a titled box of radio buttons whose ids are their positions in itens, so checkedId gives
// the index of the choice. The list must not be empty, because button 0 is checked without a test.
QButtonGroup *GrupoOpcoesVerba(QWidget *pai, QLayout *destino, const QString &titulo, const char *nome, const QStringList &itens)
{
    auto *caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    auto *l = new QHBoxLayout(caixa);
    auto *grupo = new QButtonGroup(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto *rb = new QRadioButton(itens.at(i), caixa);
        grupo->addButton(rb, i);
        l->addWidget(rb);
    }
    // With one button checked from the start in an exclusive group, checkedId does not return -1.
    grupo->button(0)->setChecked(true);
    destino->addWidget(caixa);
    return grupo;
}
} // namespace

TFormRelContratoVerba::TFormRelContratoVerba(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRelContratoVerba"));
    setWindowTitle(QStringLiteral("Relação de Contrato Verba"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RELAÇÃO DE CONTRATO VERBA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    auto *filtros = new QFormLayout;
    // The server's date, not the workstation's, and read once so that both ends of the period
    // start on the same day.
    const QDate hoje = DataHoraServidor().date();
    Dti = new QDateEdit(hoje, corpo());
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(hoje, corpo());
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(Dti);
    periodo->addWidget(new QLabel(QStringLiteral("Até"), corpo()));
    periodo->addWidget(Dtf);
    periodo->addStretch(1);
    filtros->addRow(QStringLiteral("De"), periodo);
    EditForn = new QLineEdit(corpo());
    EditForn->setObjectName(QStringLiteral("EditForn"));
    EditForn->setMaxLength(9);
    EditForn->setFixedWidth(90);
    bbForn = new QToolButton(corpo());
    bbForn->setObjectName(QStringLiteral("bbForn"));
    bbForn->setText(QStringLiteral("..."));
    bbForn->setFocusPolicy(Qt::NoFocus);
    EditFornDes = new QLineEdit(corpo());
    EditFornDes->setObjectName(QStringLiteral("EditFornDes"));
    EditFornDes->setReadOnly(true);
    EditFornDes->setFocusPolicy(Qt::NoFocus);
    auto *fornecedor = new QHBoxLayout;
    fornecedor->addWidget(EditForn);
    fornecedor->addWidget(bbForn);
    fornecedor->addWidget(EditFornDes, 1);
    filtros->addRow(QStringLiteral("Fornecedor"), fornecedor);
    // Both statements join forn, so a party that is not a supplier is neither described nor
    // listed. The first takes the code as :0, the second the name searched.
    VincularLookupCodigo(EditForn, bbForn, QStringLiteral("Select pardes from par join forn on parcod = :0 and parcod = forparcod Order By pardes"),
                         QStringLiteral("Select parcod,pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ, parierg as IE, mundes as Município, "
                                        "munufsigla as UF from par join forn on pardes like :0 and parcod = forparcod join mun on parmuncod=muncod "
                                        "Order By pardes"),
                         {EditFornDes});
    TCompCtrl::Create(EditForn)->SomenteNumeros();
    cbOrdem = new QComboBox(corpo());
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Tipo"), QStringLiteral("Fornecedor")});
    filtros->addRow(QStringLiteral("Ordenar por"), cbOrdem);
    layout->addLayout(filtros);
    // The ids are 0 for active, 1 for inactive and 2 for all, and go out unchanged as P_STA.
    RGEx = GrupoOpcoesVerba(corpo(), layout, QStringLiteral("Status"), "RGEx",
                            {QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    // The id is handed to Visualizar as the output format, so a new format cannot be inserted in
    // the middle without shifting the others.
    rgFormato = GrupoOpcoesVerba(corpo(), layout, QStringLiteral("Formato"), "rgFormato",
                                 {QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")});
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    declararSemGravacao(bbImprimir);
    layout->addWidget(bbImprimir, 0, Qt::AlignRight);
    connect(bbImprimir, &QPushButton::clicked, this, &TFormRelContratoVerba::bbImprimirClick);
}

// Builds a new report object from the controls at each call and shows nothing itself, so the
// parameters can be obtained without opening the report.
TRelatorioVisualizador TFormRelContratoVerba::Relatorio() const
{
    TRelatorioVisualizador r(QStringLiteral("zb_contrato_verba"));
    // The dates go as text in day/month/year form, the same pattern the edits display.
    r.AdicionarParametro(QStringLiteral("P_DTDE"), Dti->date().toString(QStringLiteral("dd/MM/yyyy")));
    r.AdicionarParametro(QStringLiteral("P_DTATE"), Dtf->date().toString(QStringLiteral("dd/MM/yyyy")));
    r.AdicionarParametroInteiro(QStringLiteral("P_FORN"), EditForn->text().trimmed().toLongLong());   // 0 when empty
    r.AdicionarParametroInteiro(QStringLiteral("P_STA"), RGEx->checkedId());
    // The report counts orders from 1 while the combo counts from 0: "Data" goes as 1, "Tipo" as 2
    // and "Fornecedor" as 3.
    r.AdicionarParametroInteiro(QStringLiteral("P_ORDEM"), cbOrdem->currentIndex() + 1);
    return r;
}

void TFormRelContratoVerba::bbImprimirClick()
{
    // Building the report runs inside the wrapper too, so an exception from either step is handled
    // there and does not escape into the click's signal.
    ExecutarTratandoExcecao([this] { Relatorio().Visualizar(rgFormato->checkedId()); });
}
