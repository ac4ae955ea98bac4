/*
 * Takes open documents of type 'CH' into custody, with their bank, account, charge type and cost
 * centre editable in the grid. The window builds on the base of the reversal windows: it supplies
 * its own list query and extra condition, attaches its rules to the list's callbacks and gives
 * Estornar the work of custody. Marking a row sets its payment date, and Estornar later reads the
 * marked rows into TChequeCustodia entries for TServicoCustodia. The after-open callback is
 * wrapped twice in the constructor, so the order of those steps matters.
 */
#include "finance/cash/FormCustCheque.h"

#include "finance/cash/MesmoValorGrade.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/PesquisaCodigosEfetivacao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormCustCheque::TFormCustCheque(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormCustCheque"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    tbGravar->setToolTip(QStringLiteral("Baixa Parcelas Efetivadas"));
    // the period by launch or due date only
    ComboData->removeItem(3);
    // Index 3 had to go first. Removing 2 before it would move the old item 3 into its place, and
    // a removal at 3 would then miss it.
    ComboData->removeItem(2);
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
    EditGrupo = EditFiltro(QStringLiteral("EditGrupo"), corpo(), false, 70);
    EditGrupoDes = EditFiltro(QStringLiteral("EditGrupoDes"), corpo(), true);
    linha->addWidget(new QLabel(QStringLiteral("Grupo de Cliente"), corpo()));
    linha->addWidget(EditGrupo);
    linha->addWidget(EditGrupoDes, 1);
    // The selection labels are created only inside this branch, which is why AtualizarTotal tests
    // for one of them before writing.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) {
        layout->insertLayout(2, linha);
        auto *totais = new QHBoxLayout;
        LabelQtSelecionados = new QLabel(corpo());
        LabelQtSelecionados->setObjectName(QStringLiteral("LabelQtSelecionados"));
        LabelValorSelecionados = new QLabel(corpo());
        LabelValorSelecionados->setObjectName(QStringLiteral("LabelValorSelecionados"));
        LabelValorPagoSelecionados = new QLabel(corpo());
        LabelValorPagoSelecionados->setObjectName(QStringLiteral("LabelValorPagoSelecionados"));
        for (QLabel *l : {LabelQtSelecionados, LabelValorSelecionados, LabelValorPagoSelecionados}) totais->addWidget(l);
        totais->addStretch(1);
        layout->addLayout(totais);
        // the discount and interest accounts of the custody movement: never shown, both pass as 0
        auto *contas = new QGroupBox(QStringLiteral("Contas"), corpo());
        contas->setObjectName(QStringLiteral("GroupContas"));
        auto *linhaContas = new QHBoxLayout(contas);
        for (auto [rotulo, nome] : {std::pair{"Desconto de Ant", "EditContaDesconto"}, std::pair{"Juros de Ant", "EditContaJuros"}}) {
            linhaContas->addWidget(new QLabel(QString::fromUtf8(rotulo), contas));
            linhaContas->addWidget(EditFiltro(QString::fromLatin1(nome), contas, false, 70));
        }
        contas->hide();
        layout->addWidget(contas);
    }
    VincularLookupCodigo(EditGrupo, nullptr, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo=:0"),
                         QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao"), {EditGrupoDes});
    // the grouping boxes as the company allows them, and their interplay
    const auto conf = AbrirConsulta(QStringLiteral("select coalesce(conf_agrup_doc_baixa, 'N'), coalesce(conf_permite_agrup_cob_dist, 'N') from conf"
                                                   " where confempparcod = :0"),
                                    EmpresaAtual);
    // A company without a row in conf, or with null in these columns, gets neither box. Where
    // grouping is allowed it starts ticked, while mixing charge types starts unticked even when it
    // is allowed.
    const bool agrupa = !conf->vazia() && ValorTexto(conf->valor(0)).trimmed() == QLatin1String("S");
    const bool distintas = !conf->vazia() && ValorTexto(conf->valor(1)).trimmed() == QLatin1String("S");
    CheckAgrupar->setVisible(agrupa);
    CheckAgrupar->setChecked(agrupa);
    CheckCobrancasDistintas->setVisible(distintas);
    CheckCobrancasDistintas->setChecked(false);
    // Together the two handlers see to it that ticking mixed charge types brings grouping with it,
    // and that giving up grouping removes the mixing. They cannot chase each other: unticking
    // CheckAgrupar unticks the other box, whose handler then does nothing because it acts only
    // when switched on.
    connect(CheckCobrancasDistintas, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CheckAgrupar->setChecked(true);
    });
    connect(CheckAgrupar, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) CheckCobrancasDistintas->setChecked(false);
    });
    // cheques only in the charge-type filter
    if (auto *lookup = EditTCCod->findChild<TCriadorLookup *>()) {
        // The query for a typed code and the one for the list carry the same 'CH' condition, so
        // typing cannot get round what the list offers. A change to one has to be made in the
        // other.
        lookup->ProvedorSQL = [](QWidget *, int tipo, QString &sql) {
            sql = tipo == slDescricao ? QStringLiteral("select tcdes from tc where tccod=:0 and tctdoc='CH' ")
                  : tipo == slLista   ? QStringLiteral("select tccod,tcdes from tc where tcdes like :0 and tctdoc='CH' order by tcdes ")
                                      : QString();
        };
    }
    EditTCCod->setMaxLength(3);
    // the cells typed with their lookups: bank, account, charge type and cost centre
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) {
        // This is a copy of the columns, so changes take effect only when it is handed back
        // through definirColunas below.
        QList<TColunaGrade> colunas = m->colunas();
        // Both inserts aim at the place before the last two columns. With 10 columns the first
        // lands at index 8; the list then has 11, so the second lands at 9, right after it, and
        // the former last two stay at the end. At least two columns must exist already.
        colunas.insert(colunas.size() - 2, TColunaGrade{QStringLiteral("doc_cc_id"), QStringLiteral("ID.C.Custo")});
        colunas.insert(colunas.size() - 2, TColunaGrade{QStringLiteral("centro_custo"), QStringLiteral("Centro de Custo"), 140});
        // the descriptions are filled by the lookups, never typed
        for (TColunaGrade &c : colunas)
            if (QStringList{QStringLiteral("banco"), QStringLiteral("conta"), QStringLiteral("cobranca"), QStringLiteral("centro_custo")}.contains(c.campo))
                c.somenteLeitura = true;
        m->definirColunas(colunas);
    }
    LookupGrade = new TCriadorLookupGrid(DBGrid1);
    // Finds a column's position by field name in the model as it is when called, so the lookups
    // below do not depend on fixed positions. A missing model or field gives -1.
    const auto coluna = [this](const char *campo) {
        const TModeloDataSet *m = ModeloDaGrade(DBGrid1);
        const QList<TColunaGrade> c = m ? m->colunas() : QList<TColunaGrade>{};
        for (int i = 0; i < c.size(); ++i)
            if (c[i].campo == QLatin1String(campo)) return i;
        return -1;
    };
    const auto descricao = [this](const char *campo) { return &Lista.Q.campo(QLatin1String(campo)); };
    // The capture takes the callback set so far before the assignment replaces it. Without calling
    // it first, the work attached earlier to the opening would be lost.
    Lista.Q.aposAbrir = [this, anteriorAbrir = Lista.Q.aposAbrir, coluna, descricao](TDataSet &ds) {
        if (anteriorAbrir) anteriorAbrir(ds);
        // the lookups bind to the fields of the open list
        LookupGrade->Colunas.clear();
        // Each entry joins the column where the code is typed, the field that receives the
        // description and the kind of search. A column absent from the grid is skipped, because -1
        // is no place to bind to. The list is cleared just before, so reopening does not pile up
        // entries that refer to an earlier opening.
        for (const auto &[campo, destino, codigo] :
             {std::tuple{"docbancod", "banco", CodigoBanco}, {"doc_conta_id", "conta", CodigoConta}, {"doctccod", "cobranca", CodigoCobranca},
              {"doc_cc_id", "centro_custo", CodigoCentroCusto}})
            if (coluna(campo) >= 0) AdicionarPesquisaCodigoEfetivacao(*LookupGrade, coluna(campo), *descricao(destino), codigo);
    };
    VincularLookupCodigo(EditCxCod, nullptr, QStringLiteral("select cxdes from cx where cxcod=:0"),
                         QStringLiteral("select cxcod,cxdes from cx where cxdes like :0 order by cxdes"), {EditCxDes});
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
    // a cheque needs its account and cost centre; marking it pays it today
    Lista.PodeMarcar = [](TDataSet &ds) {
        // Ids below 1 count as absent. The account is tested first, so a cheque lacking both
        // reports only the account.
        if (ds.campo(QStringLiteral("doc_conta_id")).inteiro() < 1) return QStringLiteral("Esse documento não possui uma conta.");
        if (ds.campo(QStringLiteral("doc_cc_id")).inteiro() < 1) return QStringLiteral("Esse documento não possui um Centro de Custo.");
        return QString();
    };
    Lista.AoMarcar = [](TDataSet &ds, bool marcado) {
        // The date is taken from the database server. Unmarking clears it again, so a payment date
        // set by a mark does not stay on a row that was left out.
        if (marcado) ds.campo(QStringLiteral("docdpag")).definirValor(SelecionarValor(QStringLiteral("select current_date")));
        else ds.campo(QStringLiteral("docdpag")).limpar();
    };
    // the paid value follows the discount and interest typed, and the other way round
    const TDataSet::Evento anterior = Lista.Q.aposAbrir;
    // The second wrapping of the same callback. On opening, the earlier handlers run first,
    // including the binding of the lookups, and the recalculation of the paid value is attached
    // after them.
    Lista.Q.aposAbrir = [anterior](TDataSet &ds) {
        if (anterior) anterior(ds);
        RecalcularValorPagoAoMudar(ds);
    };
    DefinirTextoPainel(this, 0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    AplicarLado();
    // Comes last because it writes to the labels created above, giving them their text before a
    // list is opened.
    AtualizarTotal();
}

// The window has one purpose only, so both titles are constants and no choice of side is
// consulted.
void TFormCustCheque::AplicarLado()
{
    setWindowTitle(QStringLiteral("Custodia de Cheque"));
    PanelTitulo->setText(QStringLiteral("CUSTÓDIA DE CHEQUES [v21.12.09.01]"));
}

QString TFormCustCheque::SQLLista() const
{
    // Restricts the list to documents with no settlement date, status 'LA' and a charge type of
    // 'CH'. The cost centre's description comes from a subselect, so a document without a centre
    // stays in the list with null there; a plain join would drop it. The alias centro_custo must
    // match the grid column and the lookup target named in the constructor.
    return SQLDocumentosEstorno(QStringLiteral("RECEBER"), false, QStringLiteral(" and docdbai is null and docsta in ('LA') and tctdoc = 'CH'"),
                                QStringLiteral(", cast((select cc_descricao from centro_custo where cc_id = doc_cc_id) as varchar(100)) as centro_custo"));
}

TFiltroSQL TFormCustCheque::CondicoesProprias() const
{
    TFiltroSQL r;
    // A blank or zero group adds no condition. Testing with exists, not with a join, keeps a
    // document from appearing twice, however many client rows match.
    if (const int grupo = EditGrupo->text().trimmed().toInt(); grupo > 0)
        AcrescentarCondicao(r, QStringLiteral(" and exists (select 1 from cli where cliparcod = docdevparcod and cli_cg_codigo = :g)"), grupo);
    return r;
}

// Extends the base's total with three figures for the selection: the number of documents, their
// face value (docv) and the value to be paid (valor_pag).
void TFormCustCheque::AtualizarTotal()
{
    TFormEstornoBaixaBase::AtualizarTotal();
    if (!LabelQtSelecionados) return;
    LabelQtSelecionados->setText(QStringLiteral("Qt Documentos selecionados: %1").arg(Lista.Quantidade()));
    LabelValorSelecionados->setText(QStringLiteral("Valor Total Documentos selecionados: ") + Lista.Total(QStringLiteral("docv")).paraTextoBR(2));
    LabelValorPagoSelecionados->setText(QStringLiteral("Valor Total Pago Documentos selecionados: ") + Lista.Total(QStringLiteral("valor_pag")).paraTextoBR(2));
}

// Separate from the key handler, so the value can be applied without the question. The totals are
// refreshed afterwards because the column filled may be one that they add up.
void TFormCustCheque::MesmoValor(const QString &valor)
{
    AtribuirMesmoValor(this, DBGrid1, Lista, valor);
    AtualizarTotal();
}

void TFormCustCheque::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // F9 is taken only while the grid has the focus; elsewhere it goes on to the base handler.
    if (tecla == Qt::Key_F9 && DBGrid1->hasFocus()) {
        tecla = 0;
        // An optional without a value means that no value was given and nothing is changed. A
        // blank text that was confirmed is still a value and is applied.
        if (const std::optional<QString> valor = PerguntarMesmoValor(this, DBGrid1)) ExecutarTratandoExcecao([&] { MesmoValor(*valor); });
        return;
    }
    // The question appears only when there are rows that could be lost. With a closed or empty
    // list, Escape follows the base's handling.
    if (tecla == Qt::Key_Escape && Lista.Q.ativo() && !Lista.Q.vazio()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormEstornoBaixaBase::FormKeyDown(sender, tecla, shift);
}

// The marked rows are first turned into a complete list and the service is called once at the very
// end. Each early return inside the callback therefore drops the whole batch: refusing the warning
// on the third of five cheques sends none of the five.
void TFormCustCheque::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [this](TDataSet &marcados) {
            QList<TChequeCustodia> cheques;
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) {
                const Decimal valor = marcados.campo(QStringLiteral("docv")).decimal();
                const QString doc = marcados.campo(QStringLiteral("doccod")).texto() + QStringLiteral(" - ") + marcados.campo(QStringLiteral("pardes")).texto();
                // The question is asked only when the limit is passed, thanks to the short circuit
                // of &&. On a cheque of 200.00, a discount of 30.00 is 15% and needs a yes, while
                // 10.00 is 5% and goes through without a word.
                if (ExcedeDezPorCento(valor, marcados.campo(QStringLiteral("docdescb")).decimal()) &&
                    MostrarMensagem(QStringLiteral("Valor de descontos informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                                    tmConfirmacao) != mrYes)
                    return;
                // Interest is measured by itself, not added to the discount: 8% of each passes
                // both tests, although together they make 16%.
                if (ExcedeDezPorCento(valor, marcados.campo(QStringLiteral("docjurosb")).decimal()) &&
                    MostrarMensagem(QStringLiteral("Valor de juros informado no documento ") + doc + QStringLiteral(" excede a 10%. Deseja continuar?"),
                                    tmConfirmacao) != mrYes)
                    return;
                // The braces fill the members by position, so document, discount, interest and
                // payment date must keep the order declared in TChequeCustodia. The date is the
                // one that marking put into docdpag.
                TChequeCustodia c{marcados.campo(QStringLiteral("doccod")).inteiro(), marcados.campo(QStringLiteral("docdescb")).decimal(),
                                  marcados.campo(QStringLiteral("docjurosb")).decimal(), marcados.campo(QStringLiteral("docdpag")).data()};
                // the cells the user typed
                c.banco = ValorEditado(marcados.campo(QStringLiteral("docbancod")));
                c.agencia = ValorEditado(marcados.campo(QStringLiteral("docag")));
                c.contaCorrente = ValorEditado(marcados.campo(QStringLiteral("doccc")));
                c.numero = ValorEditado(marcados.campo(QStringLiteral("docnum")));
                // Only the codes are handed over. The descriptions beside them in the grid are
                // there for display and are not sent.
                c.conta = ValorEditado(marcados.campo(QStringLiteral("doc_conta_id")));
                c.cobranca = ValorEditado(marcados.campo(QStringLiteral("doctccod")));
                c.centroCusto = ValorEditado(marcados.campo(QStringLiteral("doc_cc_id")));
                cheques << c;
            }
            if (CheckAgrupar->isChecked() &&
                MostrarMensagem(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?"),
                                tmConfirmacao) != mrYes)
                return;
            if (MostrarMensagem(QStringLiteral("Número de cheques para custódia: ") + QString::number(cheques.size()) +
                                    QStringLiteral(". Prosseguir com o procedimento de custodia?"),
                                tmConfirmacao) == mrNo)
                return;
            // The cash account and both boxes are read at this moment, after the last question.
            // Nothing is caught here, so an exception from the service passes out to
            // ExecutarSobreMarcados.
            TServicoCustodia().Custodiar(EditCxCod->text().trimmed().toInt(), cheques, CheckAgrupar->isChecked(), CheckCobrancasDistintas->isChecked());
        },
        tmAdvertencia);
}
