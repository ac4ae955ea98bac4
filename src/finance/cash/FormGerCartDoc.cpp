/*
 * Turns the base reversal window into a screen that sends marked documents to another portfolio.
 * The constructor adds the extra filters, the destination combo, the columns and the marking rule
 * to the widgets the base class made. SQLLista and CondicoesProprias supply the query and this
 * window's own filters, AposSelecionar shows the number of marked rows, and Estornar checks its
 * preconditions before the marked rows reach TransferirCarteira. Lista.Q is the shared state: the
 * painter, the save and the Esc handler all read it.
 */
#include "finance/cash/FormGerCartDoc.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/PinturaSituacao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoBordero.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormGerCartDoc::TFormGerCartDoc(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormGerCartDoc"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    tbAjuda->show();
    // Item 3 goes before item 2 because a removal shifts the later items down: with 2 taken out
    // first, the old 3 would become 2 and removeItem(3) would miss it. The index is set last, on
    // the shortened list.
    ComboData->removeItem(3);
    ComboData->removeItem(2);
    ComboData->setCurrentIndex(1);
    auto *linha = new QHBoxLayout;
    cbSituacao = new QComboBox(corpo());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    // CondicoesProprias picks its SQL condition by the position in this list, so an item added,
    // removed or moved here needs the same change in the situacoes array and in its upper bound,
    // 5.
    cbSituacao->addItems({QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"), QStringLiteral("Aguardando Compensação"),
                          QStringLiteral("Antecipados"), QStringLiteral("Devolvidos Reapresentáveis"), QStringLiteral("Em Custódia")});
    EditCartCod = EditFiltro(QStringLiteral("EditCartCod"), corpo(), false, 70);
    EditCartDes = EditFiltro(QStringLiteral("EditCartDes"), corpo(), true);
    EditObsBol = EditFiltro(QStringLiteral("EditObsBol"), corpo());
    auto *destino = new QGroupBox(QStringLiteral("Enviar para"), corpo());
    auto *linhaDestino = new QHBoxLayout(destino);
    linhaDestino->setContentsMargins(4, 0, 4, 0);
    cbCarteiraDestino = new QComboBox(destino);
    cbCarteiraDestino->setObjectName(QStringLiteral("cbCarteiraDestino"));
    cbCarteiraDestino->setMinimumWidth(200);
    linhaDestino->addWidget(new QLabel(QStringLiteral("Carteira"), destino));
    linhaDestino->addWidget(cbCarteiraDestino);
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Situação"), corpo()), cbSituacao,
                                                       new QLabel(QStringLiteral("Carteira"), corpo()), EditCartCod, EditCartDes,
                                                       new QLabel(QStringLiteral("Obs. Boleto"), corpo()), EditObsBol, destino})
        linha->addWidget(w);
    // Positions count from 0, so the filter row becomes the third entry of the body's layout,
    // while the legend and the counter below are appended at its end.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(2, linha);
    LabelQuantidade = new QLabel(corpo());
    LabelQuantidade->setObjectName(QStringLiteral("LabelQuantidade"));
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) {
        auto *barra = new QHBoxLayout;
        barra->addWidget(LegendaSituacaoDocumento(corpo()), 1);
        barra->addWidget(LabelQuantidade);
        layout->addLayout(barra);
    }
    DBGrid1->setItemDelegate(new TPintorSituacao(Lista.Q, DBGrid1));
    // The first query gets the typed code as :0 and yields the text for EditCartDes; the second
    // gets a description pattern and yields the code before the description.
    VincularLookupCodigo(EditCartCod, nullptr, QStringLiteral("select cartdes from carteiras where cartcod = :0"),
                         QStringLiteral("select cartcod, cartdes from carteiras where cartdes like :0 order by cartdes"), {EditCartDes});
    // Column names must match fields of the query. doc_cart_codigo and docobsbol are there because
    // SQLLista appends them to the common field list; docsit and docdsit are fetched too but get
    // no column.
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1))
        m->definirColunas({{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("doctipo"), QStringLiteral("Tipo")},
                           {QStringLiteral("docdlan"), QStringLiteral("Dt.Emissão")}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                           {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 180}, {QStringLiteral("cob"), QStringLiteral("Cob")},
                           {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")}, {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")},
                           {QStringLiteral("docv"), QStringLiteral("Valor")}, {QStringLiteral("docdescb"), QStringLiteral("Desc.B")},
                           {QStringLiteral("dias_atraso"), QStringLiteral("Dias_Atraso")}, {QStringLiteral("docbancod"), QStringLiteral("Cod.Banco")},
                           {QStringLiteral("banco"), QStringLiteral("Banco")}, {QStringLiteral("docag"), QStringLiteral("Agência")},
                           {QStringLiteral("doccc"), QStringLiteral("C.Corr")}, {QStringLiteral("doc_conta_id"), QStringLiteral("Cod.Conta")},
                           {QStringLiteral("conta"), QStringLiteral("Conta")}, {QStringLiteral("doctccod"), QStringLiteral("Cod.Cob")},
                           {QStringLiteral("cobranca"), QStringLiteral("Cobrança")}, {QStringLiteral("docnn"), QStringLiteral("N.Número")},
                           {QStringLiteral("doccod"), QStringLiteral("Cod.Doc")}, {QStringLiteral("docsta"), QStringLiteral("Sta")},
                           {QStringLiteral("docdsta"), QStringLiteral("Dt.Sta")}, {QStringLiteral("doc_cart_codigo"), QStringLiteral("Carteira")},
                           {QStringLiteral("docdevparcod"), QStringLiteral("Cod.Parceiro")}, {QStringLiteral("docobs"), QStringLiteral("Observação")},
                           {QStringLiteral("docobsbol"), QStringLiteral("Obs. Boleto")}});
    // The rule answers with the reason for refusing a row, or with an empty string when there is
    // none. Only a null doc_conta_id is refused.
    Lista.PodeMarcar = [](TDataSet &ds) {
        return ds.campo(QStringLiteral("doc_conta_id")).nulo() ? QStringLiteral("Esse documento não possui uma conta.") : QString();
    };
    // Both calls need the widgets created above. AplicarLado is virtual, and the base constructor
    // could not have reached this override, so the titles are set from here.
    CarregarCarteiras();
    AplicarLado();
}

void TFormGerCartDoc::AplicarLado()
{
    // "PAGAR" selects the payables caption; every other value of TipoBaixa falls to the
    // receivables one.
    setWindowTitle(TipoBaixa == QLatin1String("PAGAR") ? QStringLiteral("Gerenciamento de carteira de contas a Pagar")
                                                       : QStringLiteral("Gerenciamento de carteira de contas a Receber"));
    PanelTitulo->setText(QStringLiteral("GERENCIAMENTO DE CARTEIRA DE DOCUMENTOS"));
}

void TFormGerCartDoc::CarregarCarteiras()
{
    // Clearing first lets the method run again without doubling the items. Each item carries its
    // code as data: code 7 with the description "Banco" shows "7 Banco" and stores 7, which is
    // what CarteiraDestino reads back.
    cbCarteiraDestino->clear();
    const auto c = AbrirConsulta(QStringLiteral("select cartcod, cartdes from carteiras order by cartcod"));
    for (c->primeiro(); !c->eof(); c->proximo())
        cbCarteiraDestino->addItem(QString::number(c->inteiro(QStringLiteral("cartcod"))) + u' ' + c->texto(QStringLiteral("cartdes")).trimmed(),
                                   c->inteiro(QStringLiteral("cartcod")));
    if (cbCarteiraDestino->count() > 0) cbCarteiraDestino->setCurrentIndex(0);
}

int TFormGerCartDoc::CarteiraDestino() const
{
    // With no current item the result is 0, which Estornar treats as no destination chosen.
    return cbCarteiraDestino->currentIndex() < 0 ? 0 : cbCarteiraDestino->currentData().toInt();
}

QString TFormGerCartDoc::SQLLista() const
{
    // The fragments are joined to a finished statement, so each brings its own leading " and" or
    // comma. The condition on docdbai keeps out documents that already have that date.
    return SQLDocumentosEstorno(TipoBaixa, false, QStringLiteral(" and docdbai is null"),
                                QStringLiteral(", doc_cart_codigo, docobsbol, docsit, docdsit"));
}

TFiltroSQL TFormGerCartDoc::CondicoesProprias() const
{
    // Indexed by cbSituacao: position 2, "Aguardando Compensação", gives docsta in ('AC').
    // Position 0 is not unfiltered, since it still leaves out four states.
    static const char *const situacoes[] = {" and docsta not in ('EX','RN','BA','DD')", " and docsta in ('LA')", " and docsta in ('AC')",
                                            " and docsta in ('AN')", " and docsta in ('DR')", " and docsta in ('CS')"};
    TFiltroSQL r;
    // Empty or non-numeric text converts to 0 and adds no condition, while "12" adds
    // doc_cart_codigo = :cart with 12 bound to it.
    const int carteira = EditCartCod->text().trimmed().toInt();
    if (carteira > 0) AcrescentarCondicao(r, QStringLiteral(" and doc_cart_codigo = :cart"), carteira);
    // Both sides are put in upper case, so the search ignores the case of the typed text.
    AcrescentarContem(r, QStringLiteral("upper(docobsbol)"), EditObsBol->text().toUpper());
    // The bound turns an index of -1, a combo with nothing chosen, into 0. Only fixed text from
    // the array is appended here, so no value has to be bound.
    r.sql += QString::fromLatin1(situacoes[qBound(0, cbSituacao->currentIndex(), 5)]);
    return r;
}

void TFormGerCartDoc::AposSelecionar()
{
    LabelQuantidade->setText(QStringLiteral("Qt Documentos selecionados: %1").arg(Lista.Quantidade()));
}

void TFormGerCartDoc::Estornar()
{
    // The checks run from the right to act, through an open list, a marked row and a destination,
    // to the question, so the user confirms only a transfer that can be attempted.
    if (!exigirDireito(direitoAcao())) return;
    if (!Lista.Q.ativo()) return;
    if (Lista.Quantidade() == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    // Read once before the question and captured by value below, so the transfer uses the
    // destination that was checked here.
    const int carteira = CarteiraDestino();
    if (carteira <= 0) {
        MostrarMensagem(QStringLiteral("Selecione uma Carteira Destino para os documentos selecionados."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja enviar esses documentos para esse tipo de carteira?"), tmConfirmacao) != mrYes) return;
    // The action walks the data set it is handed, gathers every doccod and makes a single
    // TransferirCarteira call for the whole list, not one call per document.
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [carteira](TDataSet &ds) {
            QList<int> documentos;
            for (ds.primeiro(); !ds.eof(); ds.proximo()) documentos << ds.campo(QStringLiteral("doccod")).inteiro();
            TransferirCarteira(documentos, carteira, EmpresaAtual, FuncionarioUsuarioLogado());
        },
        tmAdvertencia);
    // Refreshes the counter, since the number of marked rows may differ after the action.
    AposSelecionar();
}

void TFormGerCartDoc::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // The question is asked only while the list is open and has rows; otherwise Esc goes on to the
    // base handler with the other keys.
    if (tecla == Qt::Key_Escape && Lista.Q.ativo() && !Lista.Q.vazio()) {
        // tecla is a reference, so zeroing it tells the caller that the key is used up. After a
        // "no" the window stays open and the base handler does not see the Esc.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormEstornoBaixaBase::FormKeyDown(sender, tecla, shift);
}
