/*
 * Lists returned cheques and presents the marked ones again, using the selection form of
 * TFormEstornoBaixaBase with its own query, texts and action. SQLLista supplies the two
 * return-reason fields that the constructor adds to the grid, so their names must match. Estornar
 * collects the marked codes, asks for confirmation and hands them to TServicoDevolucaoCheques.
 */
#include "finance/cash/FormReapDoc.h"

#include "finance/cash/DevolucaoCheques.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"

#include <QLabel>
#include <QPushButton>

TFormReapDoc::TFormReapDoc(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormReapDoc"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    m_tituloBusca = QStringLiteral("Busca de cheques");
    m_naoEncontrado = QStringLiteral("Cheque não encontrado.");
    // the return reason of each cheque: "Tipo" its code, "Devolução" its description
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) {
        // The current columns are read, extended and set again as a whole, which keeps those of
        // the base and puts the two new ones last.
        QList<TColunaGrade> colunas = m->colunas();
        colunas << TColunaGrade{QStringLiteral("doctdvchcod"), QStringLiteral("Tipo"), 0, {}, true}
                << TColunaGrade{QStringLiteral("tdvchdes"), QStringLiteral("Devolução"), 160, {}, true};
        m->definirColunas(colunas);
    }
    ComboData->setCurrentIndex(1);
    CheckQualquerData->setChecked(true);
    AplicarLado();
}

void TFormReapDoc::AplicarLado()
{
    setWindowTitle(QStringLiteral("Reapresentação de Cheques - [") + UsuarioLogado.toUpper() + QStringLiteral("] - ") +
                   ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod=:0"), EmpresaAtual)).toUpper());
    PanelTitulo->setText(QStringLiteral("REAPRESENTAÇÃO DE CHEQUES [v21.12.09.01]"));
}

// The description comes from a subselect, so a cheque whose reason has no match in tdvch stays
// listed with an empty description.
QString TFormReapDoc::SQLLista() const
{
    // a returned cheque carries the returned-cheque charge type
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docsta in ('DR') and tctdoc in ('CH','CHDV')"),
                                QStringLiteral(", doctdvchcod, cast((select tdvchdes from tdvch where tdvchcod = doctdvchcod) as varchar(40)) as tdvchdes"));
}

void TFormReapDoc::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [](TDataSet &marcados) {
            QList<int> cheques;
            Decimal soma;
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) {
                cheques << marcados.campo(QStringLiteral("doccod")).inteiro();
                soma += marcados.campo(QStringLiteral("docv")).decimal();
            }
            // A zero total counts as nothing selected: two cheques of 0.00 are refused, while
            // 100.00 with 0.00 goes on with both. Throwing here comes before the question and the
            // service call.
            if (soma == Decimal(0)) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
            // Asked inside the callback because the count is known only after the marked rows are
            // read; any answer but yes returns before the service is called.
            if (MostrarMensagem(QStringLiteral("Número de documentos a reapresentar: ") + QString::number(cheques.size()) +
                                    QStringLiteral(". Prosseguir reapresentação?"),
                                tmConfirmacao) != mrYes)
                return;
            TServicoDevolucaoCheques().Reapresentar(cheques);
        },
        tmInformacao);
}
