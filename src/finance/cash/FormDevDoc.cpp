/*
 * Lists the received cheques that can be returned, lets each row take a return reason and date,
 * and hands the marked rows to TServicoDevolucaoCheques in one call. The constructor adds the box,
 * situation and cheque filters to the base window and chains two handlers onto the opening of the
 * list. SQLLista, ValoresLista, CondicoesProprias and OrdemLista each supply a part of the
 * selection, and AposSelecionar then places the cursor. The reason and the re-presentation mark
 * are columns the query creates blank, so they exist only in the open list until Estornar reads
 * them.
 */
#include "finance/cash/FormDevDoc.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/DevolucaoCheques.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormDevDoc::TFormDevDoc(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormDevDoc"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    // the period is the due date's, with its "Qualquer data"
    ComboData->setCurrentIndex(1);
    // Hidden because this window offers no other date to filter by; the index set above is what
    // the base goes on using.
    ComboData->hide();
    auto *linha = new QHBoxLayout;
    EditCxCod = EditFiltro(QStringLiteral("EditCxCod"), corpo(), false, 70);
    EditCxDes = EditFiltro(QStringLiteral("EditCxDes"), corpo(), true);
    // The date comes from the database, so a wrong workstation clock does not shift the return
    // date offered.
    DTPConc = DataFiltro(QStringLiteral("DTPConc"), corpo(), SelecionarValor(QStringLiteral("select current_date")).toDate());
    linha->addWidget(new QLabel(QStringLiteral("Dados da Devolução: Caixa"), corpo()));
    linha->addWidget(EditCxCod);
    linha->addWidget(EditCxDes, 1);
    linha->addWidget(new QLabel(QStringLiteral("Dt.Devolução"), corpo()));
    linha->addWidget(DTPConc);
    cbSituacao = new QComboBox(corpo());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Todos"), QStringLiteral("Depositado"), QStringLiteral("Custodiado"), QStringLiteral("Antecipado")});
    // Reuses the date just read instead of querying again. The range covers one month back: 15/03
    // gives 15/02 to 15/03, and 31/03 starts on the last day of February because addMonths clamps
    // the day.
    const QDate hoje = DTPConc->date();
    DtiSit = DataFiltro(QStringLiteral("DtiSit"), corpo(), hoje.addMonths(-1));
    DtfSit = DataFiltro(QStringLiteral("DtfSit"), corpo(), hoje);
    CheckQualquerSit = new QCheckBox(QStringLiteral("Qualquer data"), corpo());
    CheckQualquerSit->setObjectName(QStringLiteral("CheckQualquerSit"));
    // Ticked at the start, so the range DtiSit to DtfSit is ignored until the user unticks it.
    CheckQualquerSit->setChecked(true);
    linha->addWidget(new QLabel(QStringLiteral("Situação"), corpo()));
    for (QWidget *w : std::initializer_list<QWidget *>{cbSituacao, DtiSit, DtfSit, CheckQualquerSit}) linha->addWidget(w);
    // Position 2 counts the rows the base window already has. The cheque row goes in at 3
    // afterwards and so lands directly below this one; keep both the indexes and the order of the
    // two insertions.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(2, linha);
    auto *cheque = new QHBoxLayout;
    EditBanco = EditFiltro(QStringLiteral("EditBanco"), corpo(), false, 60);
    EditAgencia = EditFiltro(QStringLiteral("EditAgencia"), corpo(), false, 80);
    EditContaCorrente = EditFiltro(QStringLiteral("EditContaCorrente"), corpo(), false, 100);
    cbOrdem = new QComboBox(corpo());
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QStringLiteral("Nº Cheque"), QStringLiteral("Dt.Vencimento"), QStringLiteral("Dt.Emissão"), QStringLiteral("Cliente")});
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Cód.Banco"), corpo()), EditBanco, new QLabel(QStringLiteral("Agência"), corpo()),
                                                       EditAgencia, new QLabel(QStringLiteral("Conta Corrente"), corpo()), EditContaCorrente,
                                                       new QLabel(QStringLiteral("Ordenação"), corpo()), cbOrdem})
        cheque->addWidget(w);
    cheque->addStretch(1);
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(3, cheque);
    // a space on the reason cell lists the reasons; anywhere else in the grid it is swallowed
    const auto colunaMotivo = [this] {
        // The column is searched by field name at each call, since the grid's columns are defined
        // only further down and their order may change. The result is -1 when the grid has no
        // model or no such column.
        const TModeloDataSet *m = ModeloDaGrade(DBGrid1);
        const QList<TColunaGrade> c = m ? m->colunas() : QList<TColunaGrade>{};
        for (int i = 0; i < c.size(); ++i)
            if (c[i].campo == QLatin1String("doctdvchcod")) return i;
        return -1;
    };
    auto *motivos = new TCriadorLookupGrid(DBGrid1);
    InstalarRotinaTecla(DBGrid1, [colunaMotivo, motivos, this](QChar &tecla) {
        if (tecla == u' ' && ColunaSelecionada(DBGrid1) != colunaMotivo()) {
            // Emptying the character cancels the key, and the return keeps the lookup from seeing
            // it. All other keys, and a space on the reason cell, go on to TratarTecla.
            tecla = QChar();
            return;
        }
        motivos->TratarTecla(tecla);
    });
    // The handler already installed is kept and called first, because assigning aposAbrir replaces
    // it. The same chaining is done again below, so an opening runs the earlier handler, then the
    // lookup setup, then the reason's change handler.
    const TDataSet::Evento abrirAntes = Lista.Q.aposAbrir;
    Lista.Q.aposAbrir = [abrirAntes, motivos, colunaMotivo](TDataSet &ds) {
        if (abrirAntes) abrirAntes(ds);
        // This runs at every opening of the list; without the clear, each new selection would
        // register the reason column once more.
        motivos->Colunas.clear();
        const int coluna = colunaMotivo();
        motivos->AdicionarColuna(coluna, {&ds.campo(QStringLiteral("tdvchdes"))}, [coluna](QTableView *, int c, int tipo, QString &sql) {
            if (c != coluna) return;
            // Type 1 fetches the description of one exact code; any other type lists the reasons.
            // The cast to varchar is there because the code is a number and Like compares text.
            sql = tipo == 1 ? QStringLiteral("select tdvchdes from tdvch where tdvchcod = :0")
                            : QStringLiteral("select tdvchcod as Código,tdvchdes as Descrição,tdvchmotivo as Motivo from tdvch"
                                             " where cast(tdvchcod as varchar(254)) Like :0 order by tdvchcod");
        });
    };
    // Connected after the items were added, because filling an empty combo box changes its index
    // and would fire this. With no list open the new order simply waits for the next selection, as
    // OrdemLista reads the combo box then.
    connect(cbOrdem, &QComboBox::currentIndexChanged, this, [this] {
        if (Lista.Q.ativo()) ExecutarTratandoExcecao([this] { Selecionar(); });
    });
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditCxDes});
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1))
        m->definirColunas({{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("docdemi"), QStringLiteral("Dt.Emissão")},
                           {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")}, {QStringLiteral("docsta"), QStringLiteral("Status")},
                           {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                           {QStringLiteral("docnum"), QStringLiteral("Núm.Cheque")}, {QStringLiteral("docag"), QStringLiteral("Agência")},
                           {QStringLiteral("doccc"), QStringLiteral("Conta.Corr")}, {QStringLiteral("docbancod"), QStringLiteral("Cód.Ban")},
                           {QStringLiteral("docdevparcod"), QStringLiteral("Cód.Cli")}, {QStringLiteral("pardes"), QStringLiteral("Cliente"), 180},
                           {QStringLiteral("doccheqdevdt"), QStringLiteral("Dt.Devolução")}, {QStringLiteral("doctdvchcod"), QStringLiteral("Cód")},
                           {QStringLiteral("tdvchdes"), QStringLiteral("Alínea"), 160, {}, true},
                           {QStringLiteral("doctccod"), QStringLiteral("Cód.Cob")}, {QStringLiteral("cobranca"), QStringLiteral("Cobrança")},
                           {QStringLiteral("docdescb"), QStringLiteral("Desconto")}, {QStringLiteral("docjurosb"), QStringLiteral("Juros")},
                           {QStringLiteral("docdpag"), QStringLiteral("Dt.Pag")}, {QStringLiteral("docdbai"), QStringLiteral("Dt.Baixa")},
                           {QStringLiteral("docdonocxcod"), QStringLiteral("Caixa")}, {QStringLiteral("docfunparcod"), QStringLiteral("Cód.Func")},
                           {QStringLiteral("docdepositdt"), QStringLiteral("Dt.Depósito")}, {QStringLiteral("docdepositusuparcod"), QStringLiteral("Func.Depósito")},
                           {QStringLiteral("doccustoddt"), QStringLiteral("Dt.Custódia")}, {QStringLiteral("doccustodusuparcod"), QStringLiteral("Func.Custódia")},
                           {QStringLiteral("docantecipdt"), QStringLiteral("Dt.Antecipação")},
                           {QStringLiteral("docantecipusuparcod"), QStringLiteral("Func.Antecipação")}, {QStringLiteral("docobs"), QStringLiteral("Observação")},
                           {QStringLiteral("doccod"), QStringLiteral("Cód.Mov")}});
    // a changed reason shows its description and loses the re-presentation mark
    const TDataSet::Evento anterior = Lista.Q.aposAbrir;
    // Attached at each opening, to the fields of the dataset just opened. It wraps the lookup
    // handler above, so dropping the call to the previous one would also remove the list of
    // reasons.
    Lista.Q.aposAbrir = [anterior](TDataSet &ds) {
        if (anterior) anterior(ds);
        ds.campo(QStringLiteral("doctdvchcod")).aoMudar = [&ds](TCampo &c) {
            // A code of zero or less clears the description without a query.
            ds.campo(QStringLiteral("tdvchdes")).definirValor(
                c.inteiro() > 0 ? SelecionarValor(QStringLiteral("select tdvchdes from tdvch where tdvchcod = :0"), c.inteiro()) : QVariant());
            // The mark was allowed for the former reason, so a new reason must earn it again
            // through MarcarReapresentacao.
            ds.campo(QStringLiteral("reap")).definirValor(QString());
        };
    };
    // Called here because a virtual call made inside the base constructor would not reach this
    // class's override.
    AplicarLado();
    AtualizarTotal();
}

void TFormDevDoc::AplicarLado()
{
    setWindowTitle(QStringLiteral("Devolução de Cheques"));
    PanelTitulo->setText(QStringLiteral("DEVOLUÇÃO DE CHEQUES [v21.12.09.01]"));
}

QString TFormDevDoc::SQLLista() const
{
    // The extra columns give each row its editable fields: the return date starts as the window's
    // date through :d, while reason, description and mark start blank. The issue date falls back
    // to docdlan when docdemi is null.
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docsta in ('BA','AN','CS') and tctdoc in ('CH','CHDV')"),
                                QStringLiteral(", cast(:d as date) as doccheqdevdt, cast(null as integer) as doctdvchcod,"
                                               " cast(null as varchar(40)) as tdvchdes, cast('' as varchar(1)) as reap,"
                                               " cast(coalesce(docdemi, docdlan) as date) as docdemi,"
                                               " docdepositdt, docdepositusuparcod, doccustoddt, doccustodusuparcod, docantecipdt, docantecipusuparcod"));
}

TFiltroSQL TFormDevDoc::CondicoesProprias() const
{
    // the moment the cheque entered its situation; "Todos" adds nothing
    static const char *const colunas[] = {nullptr, "docdepositdt", "doccustoddt", "docantecipdt"};
    // The array runs parallel to the items of cbSituacao, so both must change together. Index 2,
    // "Custodiado", picks doccustoddt and yields " and doccustoddt is not null"; index 0 picks the
    // null entry and adds nothing. The bound turns -1, no item chosen, into 0.
    const char *coluna = colunas[qBound(0, cbSituacao->currentIndex(), 3)];
    TFiltroSQL r;
    if (coluna) {
        r.sql = QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" is not null");
        if (!CheckQualquerSit->isChecked()) AcrescentarPeriodo(r, QString::fromLatin1(coluna), DtiSit->date(), DtfSit->date());
    }
    // the cheque's bank, branch and account as typed
    if (const int banco = EditBanco->text().trimmed().toInt(); banco > 0) AcrescentarCondicao(r, QStringLiteral(" and docbancod = :b"), banco);
    // Branch and account go in as trimmed text, so leading zeros are kept. The bank is converted
    // to a number: "001" searches for 1, while a blank or non-numeric text becomes 0 and adds no
    // condition.
    if (!EditAgencia->text().trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and docag = :a"), EditAgencia->text().trimmed());
    if (!EditContaCorrente->text().trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and doccc = :cc"), EditContaCorrente->text().trimmed());
    return r;
}

QString TFormDevDoc::OrdemLista() const
{
    // Same order as the items of cbOrdem. The trailing doccod settles ties, so two cheques with
    // the same due date keep their places from one selection to the next.
    static const char *const ordens[] = {"order by docnum, doccod", "order by docdvenc, doccod", "order by docdemi, doccod", "order by pardes, doccod"};
    return QString::fromLatin1(ordens[qBound(0, cbOrdem->currentIndex(), 3)]);
}

void TFormDevDoc::AposSelecionar()
{
    // Finds the reason column by field name and puts the focus there, so that a space can open the
    // list of reasons at once. An empty list leaves the focus where it was.
    const TModeloDataSet *m = ModeloDaGrade(DBGrid1);
    if (!m || Lista.Q.vazio()) return;
    const QList<TColunaGrade> colunas = m->colunas();
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == QLatin1String("doctdvchcod")) {
            DBGrid1->setCurrentIndex(m->index(Lista.Q.posicao(), i));
            DBGrid1->setFocus();
            return;
        }
}

void TFormDevDoc::AtualizarTotal()
{
    LabelTotal->setText(QStringLiteral("Total Cheques a Devolver   ") + Lista.Total(QStringLiteral("docv")).paraTextoBR(2));
}

QVariantList TFormDevDoc::ValoresLista() const
{
    // The date comes first because it feeds :d in the column list of SQLLista; the order of the
    // values matters.
    return {DTPConc->date(), EmpresaAtual};
}

void TFormDevDoc::DuploClique(int coluna)
{
    // The column is recognised by its title, which must stay exactly "Cód" as given in
    // definirColunas; "Cód.Cli" or "Cód.Cob" do not match. Double clicks elsewhere mark the row
    // for return.
    const TModeloDataSet *m = ModeloDaGrade(DBGrid1);
    if (m && coluna >= 0 && coluna < m->columnCount() && m->headerData(coluna, Qt::Horizontal).toString() == QLatin1String("Cód"))
        MarcarReapresentacao();
    else
        MarcarLinha();
}

void TFormDevDoc::MarcarReapresentacao()
{
    if (!Lista.Q.ativo() || Lista.Q.vazio()) return;
    // An empty text means the reason allows re-presentation; otherwise the text is the refusal to
    // show. The test comes before the flip, so a refused row keeps its mark as it was.
    const QString recusa = TServicoDevolucaoCheques().PodeReapresentar(Lista.Q.campo(QStringLiteral("doctdvchcod")).inteiro());
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    // "X" is the ticked state: a first double click turns blank into "X", a second turns it back
    // into blank. Estornar compares with the same letter.
    const bool marcada = Lista.Q.campo(QStringLiteral("reap")).texto() == QLatin1String("X");
    Lista.Q.editar();
    Lista.Q.campo(QStringLiteral("reap")).definirValor(marcada ? QString() : QStringLiteral("X"));
    Lista.Q.gravar();
}

void TFormDevDoc::Estornar()
{
    // The right and then the box and date are checked before any marked row is touched, so a
    // refusal here leaves the list as it is.
    if (!exigirDireito(direitoAcao())) return;
    const int caixa = EditCxCod->text().trimmed().toInt();
    if (!ValidarDataLancamentoCaixaEdit(EditCxCod, DTPConc->date())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [caixa](TDataSet &marcados) {
            QList<TChequeDevolvido> cheques;
            // The rows are copied into plain records first, so the service receives all the marked
            // cheques together. Nothing has been returned yet when the question below is asked,
            // and any answer but yes ends the run.
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo())
                cheques << TChequeDevolvido{marcados.campo(QStringLiteral("doccod")).inteiro(), marcados.campo(QStringLiteral("doctdvchcod")).inteiro(),
                                            marcados.campo(QStringLiteral("doccheqdevdt")).data(),
                                            marcados.campo(QStringLiteral("reap")).texto() == QLatin1String("X")};
            if (MostrarMensagem(QStringLiteral("Prosseguir devolução?"), tmConfirmacao) != mrYes) return;
            // The notices follow this call, so an exception thrown by the service skips them and
            // no success is announced.
            TServicoDevolucaoCheques().Devolver(caixa, cheques);
            // one notice per cheque returned
            for (int i = 0; i < cheques.size(); ++i) MostrarMensagem(QStringLiteral("Cheque devolvido com sucesso."), tmInformacao);
        },
        tmInformacao);
}
