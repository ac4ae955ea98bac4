#include "finance/cash/FormEstCustCheque.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormEstCustCheque::TFormEstCustCheque(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormEstCustCheque"), false, pai)
{
    auto *linha = new QHBoxLayout;
    CBCompetencia = new QCheckBox(QStringLiteral("Mesma da Antecipação"), corpo());
    CBCompetencia->setObjectName(QStringLiteral("CBCompetencia"));
    CBCompetencia->setChecked(true);
    DTPcompetencia = DataFiltro(QStringLiteral("DTPcompetencia"), corpo(), SelecionarValor(QStringLiteral("select current_date")).toDate());
    DTPcompetencia->setEnabled(false);
    linha->addWidget(new QLabel(QStringLiteral("Data de Competência"), corpo()));
    linha->addWidget(DTPcompetencia);
    linha->addWidget(CBCompetencia);
    linha->addStretch(1);
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(2, linha);
    connect(CBCompetencia, &QCheckBox::toggled, this, [this](bool marcado) { DTPcompetencia->setEnabled(!marcado); });
    AplicarLado();
}

void TFormEstCustCheque::AplicarLado()
{
    setWindowTitle(QStringLiteral("Estorno de Custódia de Cheques"));
    PanelTitulo->setText(QStringLiteral("ESTORNO DE CUSTÓDIA DE CHEQUES [v21.12.09.01]"));
}

QString TFormEstCustCheque::SQLLista() const
{
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docsta in ('CS')"));
}

void TFormEstCustCheque::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione pelo menos um documento."), [this](TDataSet &marcados) {
            QList<int> cheques;
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) cheques << marcados.campo(QStringLiteral("doccod")).inteiro();
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de custódia dos cheques marcados?"), tmConfirmacao) != mrYes)
                return;
            const QStringList avisos = TServicoCustodia().EstornarCustodia(cheques, CBCompetencia->isChecked(), DTPcompetencia->date());
            if (!avisos.isEmpty())
                MostrarMensagem(QStringLiteral("Cheques não estornados:\n\n") + avisos.join(QStringLiteral("\n\n")), tmAdvertencia);
        },
        tmInformacao);
}
