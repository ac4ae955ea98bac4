/*
 * Lets the user pick a date range and sends the manifests of that range to a printer port. The
 * constructor builds the window and ties the print button to Imprimir through the exception
 * wrapper. Imprimir checks the range, blocks the controls, settles the port and passes period,
 * port and layout on to the manifest functions.
 */
#include "sales/invoicing/FormRelFatDia.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/RomaneiosFaturamento.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormRelFatDia::TFormRelFatDia(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRelFatDia"));
    setWindowTitle(QStringLiteral("Imprimir Relatório de Faturamento Diário"));
    // Qt deletes the object once it closes, so the window has to be created with new and no
    // pointer to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    Pagina = new QGroupBox(QStringLiteral("Período (Data do Faturamento)"), corpo());
    auto *periodo = new QHBoxLayout(Pagina);
    // Both dates start at the server's day, so a wrong workstation clock does not shift the
    // default period.
    const QDate hoje = DataHoraServidor().date();
    Dinicio = new QDateEdit(hoje, Pagina);
    Dinicio->setObjectName(QStringLiteral("Dinicio"));
    Dfim = new QDateEdit(hoje, Pagina);
    Dfim->setObjectName(QStringLiteral("Dfim"));
    for (QDateEdit *d : {Dinicio, Dfim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    periodo->addWidget(Dinicio);
    periodo->addWidget(new QLabel(QStringLiteral("a"), Pagina));
    periodo->addWidget(Dfim);
    layout->addWidget(Pagina);
    auto *botoes = new QHBoxLayout;
    BotaoImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    BotaoImprimir->setToolTip(QStringLiteral("Imprime os Romaneios de Entrega"));
    BotaoAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    BotaoSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    botoes->addStretch();
    for (QPushButton *b : {BotaoImprimir, BotaoAjuda, BotaoSair}) botoes->addWidget(b);
    layout->addLayout(botoes);
    resize(420, 130);
    connect(BotaoImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
}

void TFormRelFatDia::Imprimir(const QString &portaDada)
{
    const QDate inicio = Dinicio->date(), fim = Dfim->date();
    // Equal dates pass, which is how a single day is printed; only a start later than the end is
    // refused, before any control is blocked.
    if (inicio > fim) {
        MostrarMensagem(QStringLiteral("A data inicial deve ser anterior a data final."), tmAdvertencia);
        return;
    }
    // the page and the buttons come back whatever happens
    struct Reabilitar {
        QList<QWidget *> controles;
        ~Reabilitar()
        {
            FecharAguarde();
            for (QWidget *w : controles) w->setEnabled(true);
        }
    } reabilitar{{Pagina, BotaoImprimir, BotaoSair}};
    // Blocked before the printer choice, so that a second click cannot start another run while the
    // choice or the printing is going on.
    for (QWidget *w : reabilitar.controles) w->setEnabled(false);
    const QString porta = portaDada.isEmpty() ? EscolherImpressora() : portaDada;
    // No port means no printer was chosen; the guard still runs on this return and gives the
    // controls back.
    if (porta.isEmpty()) return;
    MostrarAguarde(1);
    ImprimirRomaneiosTexto(CarregamentosFaturamentoDiario(EmpresaAtual, inicio, fim), porta, LayoutRomaneioSimples(EmpresaAtual));
}
