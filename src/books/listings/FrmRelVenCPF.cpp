/*
 * Prints the sales to consumers of the session's company, optionally for one CPF, on landscape A4.
 * The controls are turned into two plain structures, filtro() for the query and cabecalho() for
 * the heading and level of detail, so reading and drawing do not depend on the widgets.
 * BitBtn2Click joins them: it reads the items, takes the heading and hands both to the drawing
 * callback.
 */
#include "books/listings/FrmRelVenCPF.h"

#include "books/listings/ControlesLivros.h"
#include "books/listings/PaginaRelatorioCPF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrmRelVenCPF::TFrmRelVenCPF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFrmRelVenCPF"));
    setWindowTitle(QStringLiteral("Vendas X CNPJ/CPF"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Período"), corpo()), 0, 0);
    auto *datas = new QHBoxLayout;
    DtmI = DataLivroFiscal(corpo(), "DtmI");
    DtmF = DataLivroFiscal(corpo(), "DtmF");
    CheckQqData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQqData->setObjectName(QStringLiteral("CheckQqData"));
    datas->addWidget(DtmI);
    datas->addWidget(new QLabel(QStringLiteral("até"), corpo()));
    datas->addWidget(DtmF);
    datas->addWidget(CheckQqData);
    datas->addStretch();
    g->addLayout(datas, 0, 1);

    g->addWidget(new QLabel(QStringLiteral("CPF"), corpo()), 1, 0);
    auto *cpf = new QHBoxLayout;
    EditCPF = new QLineEdit(corpo());
    EditCPF->setObjectName(QStringLiteral("EditCPF"));
    // A CPF has 11 digits, so it fits only without dots and hyphen, and a 14-digit CNPJ cannot be
    // typed whole.
    EditCPF->setMaxLength(11);
    bbCPF = BotaoLivroFiscal(corpo(), "bbCPF", QStringLiteral("..."));
    EditCPRDes = new QLineEdit(corpo());
    EditCPRDes->setObjectName(QStringLiteral("EditCPRDes"));
    EditCPRDes->setReadOnly(true);
    EditCPRDes->setFocusPolicy(Qt::NoFocus);
    cpf->addWidget(EditCPF);
    cpf->addWidget(bbCPF);
    cpf->addWidget(EditCPRDes, 1);
    g->addLayout(cpf, 1, 1);
    layout->addLayout(g);

    auto *impressao = new QGroupBox(QStringLiteral("Impressão"), corpo());
    impressao->setObjectName(QStringLiteral("RadioGroup1"));
    auto *il = new QHBoxLayout(impressao);
    // Neither option is checked at the start. Sharing the group box as parent makes the two
    // exclude each other.
    RadioAnalitico = new QRadioButton(QStringLiteral("Analítico"), impressao);
    RadioSintetico = new QRadioButton(QStringLiteral("Sintético"), impressao);
    il->addWidget(RadioAnalitico);
    il->addWidget(RadioSintetico);
    layout->addWidget(impressao);

    BitBtn2 = new QPushButton(QStringLiteral("Imprimir"), corpo());
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn2);
    layout->addLayout(b);
    layout->addStretch();

    // the customer by CPF (digits only): described on leaving the edit, listed by name from the
    // button or a blank typed in the edit
    TCriadorLookup::Create(EditCPF, {EditCPRDes}, bbCPF, [](QWidget *, int tipo, QString &sql) {
        // The description needs the exact number, while the list matches pardes against a pattern.
        // Both require a cli row for the party, so suppliers and others that are not customers do
        // not appear.
        if (tipo == slDescricao)
            sql = QStringLiteral("select pardes as Cliente from cli join par on parcnpjcpf =:0 and cliparcod=parcod");
        else if (tipo == slLista)
            sql = QStringLiteral("select parcnpjcpf as CNPJCPF,pardes as Cliente from cli join par on  pardes like :0 and cliparcod=parcod"
                                 " order by Cliente");
    });

    declararSemGravacao(BitBtn2);
    // The search button only reads, so it is declared along with the print button.
    declararSemGravacao(bbCPF);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmRelVenCPF::BitBtn2Click);
}

// Both dates take the same reading of the server's clock, giving a one-day period until the user
// changes it.
void TFrmRelVenCPF::FormCreate(QObject *sender)
{
    TFormBase::FormCreate(sender);
    const QDate hoje = DataHoraServidor().date();
    DtmI->setDate(hoje);
    DtmF->setDate(hoje);
}

// The dates are filled even when qualquerData is set, so whoever uses the filter must test that
// flag before them. Surrounding blanks are trimmed from the CPF, and an edit with only blanks
// becomes an empty text.
TFiltroVendasCPF TFrmRelVenCPF::filtro() const
{
    TFiltroVendasCPF f;
    f.cpf = EditCPF->text().trimmed();
    f.qualquerData = CheckQqData->isChecked();
    f.inicio = DtmI->date();
    f.fim = DtmF->date();
    return f;
}

// Repeats the period choices of filtro() from the same controls; a new criterion that should
// appear in the heading must be added to both.
TCabecalhoVendasCPF TFrmRelVenCPF::cabecalho() const
{
    TCabecalhoVendasCPF c;
    c.localData = LocalDataRelatorioCPF();
    c.qualquerData = CheckQqData->isChecked();
    c.inicio = DtmI->date();
    c.fim = DtmF->date();
    // Only this button is consulted, so no choice at all gives false, the same as "Sintético".
    c.analitico = RadioAnalitico->isChecked();
    return c;
}

void TFrmRelVenCPF::BitBtn2Click()
{
    try {
        // The items are complete before the report begins. The callback below refers to itens and
        // c by reference, so they must outlive the drawing, as they do while ExecutarRvSystemA4 is
        // running.
        const QList<TItemVendaCPF> itens = LerVendasCPF(filtro(), EmpresaAtual);
        const TCabecalhoVendasCPF c = cabecalho();
        ExecutarRvSystemA4(QStringLiteral("Vendas X CNPJ/CPF"), QPageLayout::Landscape,
                           [&](TPaginaDesenhada &p) { DesenharRelatorioVendasCPF(p, c, itens); });
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
