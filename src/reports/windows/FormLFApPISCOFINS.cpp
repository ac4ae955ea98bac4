#include "reports/windows/FormLFApPISCOFINS.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TRelatorioVisualizador RequisicaoApuracaoPISCOFINS(const QDate &inicio, const QDate &fim, int empresa)
{
    TRelatorioVisualizador r(QStringLiteral("zb_apura_piscofins_resumo"));
    r.AdicionarParametroData(QStringLiteral("P_DTINI"), false, QDateTime(inicio, QTime(0, 0)));
    r.AdicionarParametroData(QStringLiteral("P_DTFIM"), false, QDateTime(fim, QTime(0, 0)));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), empresa);
    return r;
}

namespace {

QToolButton *BotaoPISCOFINS(QToolBar *barra, const char *nome, const QString &legenda)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

TFormLFApPISCOFINS::TFormLFApPISCOFINS(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormLFApPISCOFINS"));
    setWindowTitle(QStringLiteral("Apuração de PIS/COFINS"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    tbGerar = BotaoPISCOFINS(barra, "tbGerar", QStringLiteral("&Gerar"));
    barra->addSeparator();
    tbSair = BotaoPISCOFINS(barra, "tbSair", QStringLiteral("&Sair"));
    layout->addWidget(barra);
    Panel5 = new QLabel(QStringLiteral("APURAÇÃO DE PIS/COFINS [v17.02.01.1]"), corpo());
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAlignment(Qt::AlignCenter);
    layout->addWidget(Panel5);
    auto *periodo = new QGroupBox(QStringLiteral("Período"), corpo());
    auto *linha = new QHBoxLayout(periodo);
    linha->addWidget(new QLabel(QStringLiteral("Início"), periodo));
    Dti = new QDateEdit(periodo);
    Dti->setObjectName(QStringLiteral("Dti"));
    linha->addWidget(Dti);
    linha->addWidget(new QLabel(QStringLiteral("Fim"), periodo));
    Dtf = new QDateEdit(periodo);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    linha->addWidget(Dtf);
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    layout->addWidget(periodo);
    layout->addStretch();
    Dti->setDate(DataHoraServidor().date());
    Dtf->setDate(Dti->date());
    declararSemGravacao(tbGerar);   // it only asks the report
    connect(tbGerar, &QToolButton::clicked, this, &TFormLFApPISCOFINS::tbGerarClick);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

void TFormLFApPISCOFINS::tbGerarClick()
{
    try {
        RequisicaoApuracaoPISCOFINS(Dti->date(), Dtf->date(), EmpresaAtual).Visualizar(frVisualizar);
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
