/*
 * Lists open receivables and either records a protest on the marked rows or clears one, plugging
 * its query, conditions and texts into TFormEstornoBaixaBase through virtual methods. SQLLista
 * gives the base query and CondicoesProprias narrows it by the combo; value, office, date and
 * portfolio are then typed straight into the grid rows. AposSelecionar stores the situation the
 * rows were fetched with, and Estornar obeys that stored value rather than the combo. Field
 * handlers are attached by a hook that runs after the list opens, so they are set again on each
 * new search.
 */
#include "finance/cash/FormProtesta.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoProtesto.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormProtesta::TFormProtesta(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormProtesta"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Protestar"));
    // The higher index goes first: removing item 2 before item 3 would shift the old item 3 down
    // to 2, and the second call would then miss it.
    ComboData->removeItem(3);
    ComboData->removeItem(2);
    ComboData->setCurrentIndex(1);
    OcultarFiltrosCobranca();
    auto *linha = new QHBoxLayout;
    CBSituacao = new QComboBox(corpo());
    CBSituacao->setObjectName(QStringLiteral("CBSituacao"));
    CBSituacao->addItems({QStringLiteral("Não Protestado"), QStringLiteral("Protestado")});
    GrupoPeriodoProtesto = new QGroupBox(QStringLiteral("Período de protesto"), corpo());
    GrupoPeriodoProtesto->setObjectName(QStringLiteral("GrupoPeriodoProtesto"));
    // Both ends of the period start at today, so "Protestado" begins with a one-day period until
    // the dates are changed or "Qualquer Data" is ticked.
    const QDate hoje = QDate::currentDate();
    DtIniProtesto = DataFiltro(QStringLiteral("DtIniProtesto"), GrupoPeriodoProtesto, hoje);
    DtFimProtesto = DataFiltro(QStringLiteral("DtFimProtesto"), GrupoPeriodoProtesto, hoje);
    CheckQualquerProtesto = new QCheckBox(QStringLiteral("Qualquer Data"), GrupoPeriodoProtesto);
    CheckQualquerProtesto->setObjectName(QStringLiteral("CheckQualquerProtesto"));
    auto *periodo = new QHBoxLayout(GrupoPeriodoProtesto);
    periodo->setContentsMargins(4, 0, 4, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{DtIniProtesto, DtFimProtesto, CheckQualquerProtesto}) periodo->addWidget(w);
    linha->addWidget(new QLabel(QStringLiteral("Situação"), corpo()));
    linha->addWidget(CBSituacao);
    linha->addWidget(GrupoPeriodoProtesto);
    linha->addStretch(1);
    // Position 1 puts this row right below item 0, which the code further down takes as the top
    // row that receives the letter button.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout())) layout->insertLayout(1, linha);
    tbCarta = new QPushButton(QStringLiteral("Impr.Carta.Protesto"), corpo());
    tbCarta->setObjectName(QStringLiteral("tbCarta"));
    if (auto *topo = qobject_cast<QHBoxLayout *>(qobject_cast<QVBoxLayout *>(corpo()->layout())->itemAt(0)->layout()))
        topo->insertWidget(2, tbCarta);
    connect(tbCarta, &QPushButton::clicked, this, [this] { ImprimirCarta(); });
    connect(CBSituacao, &QComboBox::currentIndexChanged, this, [this] { MudarSituacao(); });

    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1))
        m->definirColunas({{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("docdevparcod"), QStringLiteral("Cód.Cliente")},
                           {QStringLiteral("devpardes"), QStringLiteral("Cliente"), 180}, {QStringLiteral("doc_notafiscal"), QStringLiteral("NF")},
                           {QStringLiteral("docsta"), QStringLiteral("Status")}, {QStringLiteral("docdemi"), QStringLiteral("Dt.Emissão")},
                           {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                           {QStringLiteral("doc_valor_protesto"), QStringLiteral("Vl.Protesto")},
                           {QStringLiteral("doc_orgao_protesto"), QStringLiteral("Órgão.Protesto"), 140},
                           {QStringLiteral("docprotestodt"), QStringLiteral("Dt.Protesto")},
                           {QStringLiteral("doc_cart_codigo"), QStringLiteral("Cód.Carteira")},
                           {QStringLiteral("cart_descricao"), QStringLiteral("Carteira"), 140, {}, true},
                           {QStringLiteral("doctipo"), QStringLiteral("Tipo")}, {QStringLiteral("docbancod"), QStringLiteral("Cód.Banco")},
                           {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("doccc"), QStringLiteral("Ct.Corrente")},
                           {QStringLiteral("docnum"), QStringLiteral("Documento")}, {QStringLiteral("docdlan"), QStringLiteral("Dt.Lançamento")},
                           {QStringLiteral("vendparcod"), QStringLiteral("Cód.Vend")}, {QStringLiteral("vendpardes"), QStringLiteral("Vendedor"), 160}});
    // a typed protest date marks its row (cleared, unmarks it); a typed portfolio describes itself
    const TDataSet::Evento anterior = Lista.Q.aposAbrir;
    // Must exist before the list is first opened, because the hook below passes through
    // AdicionarListaCarteira, which dereferences it at once.
    LookupCarteira = new TCriadorLookupGrid(DBGrid1);
    // Replaces the hook already set on the data set, so the earlier one is kept in a copy and run
    // first; dropping that call would lose whatever it prepares on opening.
    Lista.Q.aposAbrir = [this, anterior](TDataSet &ds) {
        if (anterior) anterior(ds);
        AdicionarListaCarteira(ds);
        ds.campo(QStringLiteral("doc_valor_protesto")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
        ds.campo(QStringLiteral("docprotestodt")).aoMudar = [&ds](TCampo &c) {
            ds.campo(QStringLiteral("check")).definirValor(c.nulo() ? QString() : QStringLiteral("X"));
        };
        // A code of zero or less empties the description without a query. For a code such as 5 the
        // name is looked up at once, so the row never keeps the description of the previous
        // portfolio.
        ds.campo(QStringLiteral("doc_cart_codigo")).aoMudar = [&ds](TCampo &c) {
            ds.campo(QStringLiteral("cart_descricao"))
                .definirValor(c.inteiro() > 0 ? SelecionarValor(QStringLiteral("select cartdes from carteiras where cartcod = :0"), c.inteiro()) : QVariant());
        };
    };
    // The combo was filled before its signal was connected, so the first state is set by hand:
    // index 0 hides the protest period and the letter button, both of which must already have been
    // created.
    MudarSituacao();
    // Called from here because a virtual call made while the base constructor runs would not reach
    // this class's override.
    AplicarLado();
}

// The portfolio cell: leaving it describes the code, or opens the list of portfolios.
void TFormProtesta::AdicionarListaCarteira(TDataSet &ds)
{
    // The hook comes here on each opening, but the column is registered once; later openings stop
    // at this test.
    if (!LookupCarteira->Colunas.isEmpty()) return;
    TModeloDataSet *m = ModeloDaGrade(DBGrid1);
    if (!m) return;
    // The portfolio column is found by field name, so columns can be reordered in the constructor
    // without touching this method. If the field is not in the grid, the index stays -1 and no
    // lookup is added.
    const QList<TColunaGrade> colunas = m->colunas();
    int carteira = -1;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == QLatin1String("doc_cart_codigo")) carteira = i;
    if (carteira < 0) return;
    // Type 1 asks for the description of one exact code; other types ask for the list to choose
    // from. The list casts the code to text so that LIKE can match it: a pattern of 1% finds 1, 10
    // and 12. For other columns the SQL is left as it came.
    LookupCarteira->AdicionarColuna(carteira, {&ds.campo(QStringLiteral("cart_descricao"))}, [carteira](QTableView *, int c, int tipo, QString &sql) {
        if (c != carteira) return;
        sql = tipo == 1 ? QStringLiteral("select cartdes from carteiras where cartcod = :0")
                        : QStringLiteral("select cartcod as codigo, cartdes as descricao from carteiras where cast(cartcod as varchar(254)) like :0 order by cartcod");
    });
}

void TFormProtesta::AplicarLado()
{
    setWindowTitle(QStringLiteral("Protesto de Títulos"));
    PanelTitulo->setText(QStringLiteral("PROTESTO DE TÍTULOS"));
    LabelTotal->setToolTip(QStringLiteral("Total títulos a protestar"));
}

void TFormProtesta::AposSelecionar()
{
    // Freezes the situation of the rows now listed. If the combo is later moved to "Protestado"
    // without a new search, this stays 0 and the button still protests, in line with the rows on
    // screen.
    m_situacaoLista = CBSituacao->currentIndex();
    tbGravar->setText(m_situacaoLista == 0 ? QStringLiteral("&Protestar") : QStringLiteral("&Estornar"));
}

void TFormProtesta::MudarSituacao()
{
    // Follows the combo and changes visibility only; the listed rows and the caption of the action
    // button wait for the next selection.
    const bool protestado = CBSituacao->currentIndex() == 1;
    GrupoPeriodoProtesto->setVisible(protestado);
    tbCarta->setVisible(protestado);
}

QString TFormProtesta::SQLLista() const
{
    // The check column is an invented one-character text, just wide enough for the "X" mark. Left
    // joins keep documents that have no portfolio or seller. The text ends inside the WHERE
    // clause, so further conditions must begin with " and". A null docsta fails the NOT IN test,
    // which drops that document. Fields such as doccod are not grid columns but are read by the
    // actions.
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", docdevparcod, dev.pardes as devpardes, ") + ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal, docsta, docdemi, docdvenc, docv, doc_valor_protesto, doc_orgao_protesto, docprotestodt,"
                          " doc_cart_codigo, cartdes as cart_descricao, doctipo, docbancod, docag, doccc, docnum, cast(docdlan as date) as docdlan,"
                          " docrcaparcod as vendparcod, vend.pardes as vendpardes, doccod, docempparcod, doctccod, docdsta, docfunparcod, docdpag,"
                          " docprotestousuparcod"
                          " from doc left join par dev on dev.parcod = docdevparcod left join par vend on vend.parcod = docrcaparcod"
                          " left join carteiras on cartcod = doc_cart_codigo"
                          " where docempparcod = :e and doctipo in ('CRC','CRO') and docdbai is null and docsta not in ('EX','RN','BA')");
}

TFiltroSQL TFormProtesta::CondicoesProprias() const
{
    // The two situations are told apart by docprotestodt alone: null means not protested. The
    // period therefore makes sense only in the second case, and the first returns before reaching
    // it.
    TFiltroSQL r;
    if (CBSituacao->currentIndex() == 0) {
        r.sql = QStringLiteral(" and docprotestodt is null");
        return r;
    }
    r.sql = QStringLiteral(" and docprotestodt is not null");
    if (!CheckQualquerProtesto->isChecked()) AcrescentarPeriodo(r, QStringLiteral("docprotestodt"), DtIniProtesto->date(), DtFimProtesto->date());
    return r;
}

void TFormProtesta::Estornar()
{
    // The right is checked before anything is read or asked, and with no open list the method ends
    // silently.
    if (!exigirDireito(direitoAcao())) return;
    if (!Lista.Q.ativo()) return;
    if (m_situacaoLista == 0) {
        // the complaint of the marked rows comes before the question
        QList<TLinhaProtesto> linhas;
        // Copies the marked rows, with the values typed in the grid, into plain records. The walk
        // moves the current row of the list and leaves it past the last one.
        for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo()) {
            if (!Lista.Marcado()) continue;
            TLinhaProtesto l;
            l.documento = Lista.Q.campo(QStringLiteral("doccod")).inteiro();
            l.devedor = Lista.Q.campo(QStringLiteral("devpardes")).texto().trimmed();
            l.valor = Lista.Q.campo(QStringLiteral("doc_valor_protesto")).valor();
            l.orgao = Lista.Q.campo(QStringLiteral("doc_orgao_protesto")).texto();
            l.data = Lista.Q.campo(QStringLiteral("docprotestodt")).valor();
            l.carteira = Lista.Q.campo(QStringLiteral("doc_cart_codigo")).valor();
            linhas << l;
        }
        if (linhas.isEmpty()) {
            MostrarMensagem(QStringLiteral("Selecione ao menos um título."), tmInformacao);
            return;
        }
        // The whole selection is checked together, and an empty text means nothing is pending.
        // With three rows marked and one incomplete, the message appears and none of the three is
        // written.
        const QString pendencias = PendenciasProtesto(linhas);
        if (!pendencias.isEmpty()) {
            MostrarMensagem(pendencias, tmAdvertencia);
            return;
        }
        if (MostrarMensagem(QStringLiteral("Número de títulos a protestar: %1. Prosseguir protesto?").arg(linhas.size()), tmConfirmacao) != mrYes)
            return;
        // Writes the records checked above, captured by value, and ignores the data set handed to
        // the callback, so what is saved is exactly what was checked and counted in the question.
        ExecutarSobreMarcados(QStringLiteral("Selecione ao menos um título."),
                              [linhas](TDataSet &) { GravarProtesto(linhas, EmpresaAtual, FuncionarioUsuarioLogado()); }, tmAdvertencia);
        return;
    }
    // Clearing a protest needs only document codes, so there are no typed values to check here,
    // just the count for the question.
    const int marcados = Lista.Quantidade();
    if (marcados == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de títulos a estornar: %1. Prosseguir com estorno?").arg(marcados), tmConfirmacao) != mrYes) return;
    // The loop takes every row of ds without testing the mark, so it relies on receiving the
    // marked rows only.
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um título."), [](TDataSet &ds) {
            QList<int> documentos;
            for (ds.primeiro(); !ds.eof(); ds.proximo()) documentos << ds.campo(QStringLiteral("doccod")).inteiro();
            EstornarProtesto(documentos, EmpresaAtual);
        },
        tmAdvertencia);
}

void TFormProtesta::ImprimirCarta()
{
    if (!Lista.Q.ativo()) return;
    QList<int> documentos;
    // All marked codes are collected first and go to the report as a single parameter, so one run
    // covers them all.
    for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo())
        if (Lista.Marcado()) documentos << Lista.Q.campo(QStringLiteral("doccod")).inteiro();
    if (documentos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um título."), tmAdvertencia);
        return;
    }
    // The viewer is created inside the try, so a failure in building it, in the parameter or in
    // showing the report ends as a warning instead of leaving the click handler.
    try {
        TRelatorioVisualizador r(QStringLiteral("zb_carta_protesto"));
        r.AdicionarParametro(QStringLiteral("P_DOCCOD"), ListaDocumentosCarta(documentos));
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}
