#include "finance/cash/FormCustCheque.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCustCheque::TFormCustCheque(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormCustCheque"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    ComboData->setCurrentIndex(1);
    auto *linha = new QHBoxLayout;
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), corpo(), false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    CheckAgrupar = new QCheckBox(QStringLiteral("Agrupa Lançamento"), corpo());
    CheckAgrupar->setObjectName(QStringLiteral("CheckAgrupar"));
    CheckCobrancasDistintas = new QCheckBox(QStringLiteral("Permite Agrupamento com Cobranças Distintas"), corpo());
    CheckCobrancasDistintas->setObjectName(QStringLiteral("CheckCobrancasDistintas"));
    linha->addWidget(new QLabel(QStringLiteral("Caixa"), corpo()));
    linha->addWidget(EditCxCod);
    linha->addWidget(EditCxDes, 1);
    linha->addWidget(CheckAgrupar);
    linha->addWidget(CheckCobrancasDistintas);
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(2, linha);
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditCxDes});
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    // a cheque needs its account and cost centre; marking it pays it today
    Lista.PodeMarcar = [](TDataSet &ds) {
        if (ds.campo(QStringLiteral("doc_conta_id")).inteiro() < 1) return QStringLiteral("Esse documento não possui uma conta.");
        if (ds.campo(QStringLiteral("doc_cc_id")).inteiro() < 1) return QStringLiteral("Esse documento não possui um Centro de Custo.");
        return QString();
    };
    Lista.AoMarcar = [](TDataSet &ds, bool marcado) {
        if (marcado) ds.campo(QStringLiteral("docdpag")).definirValor(SelecionarValor(QStringLiteral("select current_date")));
        else ds.campo(QStringLiteral("docdpag")).limpar();
    };
    // the paid value follows the discount and interest typed, and the other way round
    const TDataSet::Evento anterior = Lista.Q.aposAbrir;
    Lista.Q.aposAbrir = [anterior](TDataSet &ds) {
        if (anterior) anterior(ds);
        RecalcularValorPagoAoMudar(ds);
    };
    AplicarLado();
}

void TFormCustCheque::AplicarLado()
{
    setWindowTitle(QStringLiteral("Custódia de Cheques"));
    PanelTitulo->setText(QStringLiteral("CUSTÓDIA DE CHEQUES [v21.12.09.01]"));
}

QString TFormCustCheque::SQLLista() const
{
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docdbai is null and docsta in ('LA') and tctdoc = 'CH'"));
}

void TFormCustCheque::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [this](TDataSet &marcados) {
            QList<TChequeCustodia> cheques;
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) {
                const Decimal valor = marcados.campo(QStringLiteral("docv")).decimal();
                const QString doc = marcados.campo(QStringLiteral("doccod")).texto() + QStringLiteral(" - ") + marcados.campo(QStringLiteral("pardes")).texto();
                if (ExcedeDezPorCento(valor, marcados.campo(QStringLiteral("docdescb")).decimal()) &&
                    MostrarMensagem(QStringLiteral("Valor de descontos informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                                    tmConfirmacao) != mrYes)
                    return;
                if (ExcedeDezPorCento(valor, marcados.campo(QStringLiteral("docjurosb")).decimal()) &&
                    MostrarMensagem(QStringLiteral("Valor de juros informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                                    tmConfirmacao) != mrYes)
                    return;
                cheques << TChequeCustodia{marcados.campo(QStringLiteral("doccod")).inteiro(), marcados.campo(QStringLiteral("docdescb")).decimal(),
                                           marcados.campo(QStringLiteral("docjurosb")).decimal(), marcados.campo(QStringLiteral("docdpag")).data()};
            }
            if (CheckAgrupar->isChecked() &&
                MostrarMensagem(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?"),
                                tmConfirmacao) != mrYes)
                return;
            if (MostrarMensagem(QStringLiteral("Número de cheques para custódia: ") + QString::number(cheques.size()) +
                                    QStringLiteral(". Prosseguir com o procedimento de custodia?"),
                                tmConfirmacao) == mrNo)
                return;
            TServicoCustodia().Custodiar(EditCxCod->text().trimmed().toInt(), cheques, CheckAgrupar->isChecked(), CheckCobrancasDistintas->isChecked());
        },
        tmAdvertencia);
}
