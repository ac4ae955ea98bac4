/*
 * Shows one invoice with its items, lets its volumes, weights and species be corrected, and prints
 * volume labels in one of three modes. Buscar picks a code and CarregarNota fills the window from
 * the database; Alterar then opens the four packing edits, and Gravar stores them and loads the
 * invoice again, which ends the editing. m_nfcod tells which invoice is loaded and m_editando
 * whether it is being changed; atualizarBotoes turns the two into the state of the buttons and
 * edits, so it has to run after either changes. Imprimir hands on codes, not the edits' packing
 * data, so labels come from what is stored.
 */
#include "sales/invoicing/FormManVol.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/labels/DMEtiqueta.h"
#include "registers/products/labels/FrmConfGEtiq.h"
#include "sales/invoicing/EtiquetasVolume.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The class gives most of the button and edit pointers no initial value, so nothing may use them
// before the two tables below have filled them. atualizarBotoes reads them all and therefore comes
// last.
TFormManVol::TFormManVol(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormManVol"));
    setWindowTitle(QStringLiteral("Manutenção de Volumes"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    // Each entry holds the address of the member pointer, so the loop both creates the button and
    // stores it in its member. The order of the entries is the order on the bar.
    const struct {
        const char *nome, *texto;
        QPushButton **botao;
    } botoes[] = {{"tbAlterar", "&Alterar", &tbAlterar}, {"tbGravar", "&Gravar", &tbGravar}, {"tbBuscar", "&Buscar", &tbBuscar},
                  {"tbImprimir", "&Imprimir", &tbImprimir}, {"tbSair", "&Sair", &tbSair}};
    for (const auto &b : botoes) {
        *b.botao = new QPushButton(QString::fromUtf8(b.texto), corpo());
        (*b.botao)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.botao);
    }
    barra->addStretch();
    layout->addLayout(barra);
    auto *g = new QGridLayout;
    // An empty rotulo means the edit gets no label of its own. The editavel edits start writable
    // here, but atualizarBotoes at the end of the constructor locks them again until Alterar.
    const struct {
        const char *nome, *rotulo;
        QLineEdit **edit;
        bool editavel;
    } campos[] = {{"EditNum", "Nota Fiscal", &EditNum, false},        {"EditSerie", "Série", &EditSerie, false},
                  {"EditCli", "Cliente", &EditCli, false},            {"EditCliDes", "", &EditCliDes, false},
                  {"EditVl", "Valor", &EditVl, false},                {"EditVol", "Qtde de Volumes", &EditVol, true},
                  {"EditPesoBruto", "Peso Bruto", &EditPesoBruto, true}, {"EditPesoLiq", "Peso Líq", &EditPesoLiq, true},
                  {"EditEspecie", "Espécie", &EditEspecie, true},      {"EditEmissao", "Dt. Emissão", &EditEmissao, false},
                  {"EditSaida", "Dt.Saida", &EditSaida, false}};
    int i = 0;
    for (const auto &c : campos) {
        *c.edit = new QLineEdit(corpo());
        (*c.edit)->setObjectName(QString::fromLatin1(c.nome));
        (*c.edit)->setReadOnly(!c.editavel);
        // Two fields go on each row, with labels in columns 0 and 2 and edits in 1 and 3. EditVol
        // is entry 5: row 5 / 2 = 2, label in column 2, edit in column 3.
        if (*c.rotulo) g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), corpo()), i / 2, (i % 2) * 2);
        g->addWidget(*c.edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    layout->addLayout(g);
    GridItens = new QTableWidget(0, 10, corpo());
    GridItens->setObjectName(QStringLiteral("GridItens"));
    // The ten titles follow the order of the values CarregarNota puts in a row; a new column has
    // to be added in both places and in the count above.
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Cód.Pedido"), QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                                          QStringLiteral("Qtde"), QStringLiteral("Valor"), QStringLiteral("BC ICMS"), QStringLiteral("Aliq ICMS"),
                                          QStringLiteral("Isento"), QStringLiteral("Outros")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(GridItens, 1);
    // "Impressão": the label layout (its lookup follows the print mode), the mode, the first print
    EditLayout = new QLineEdit(corpo());
    EditLayout->setObjectName(QStringLiteral("EditLayout"));
    BotaoListaLayout = new QToolButton(corpo());
    BotaoListaLayout->setObjectName(QStringLiteral("BotaoListaLayout"));
    BotaoListaLayout->setText(QStringLiteral("..."));
    BotaoListaLayout->setFocusPolicy(Qt::NoFocus);
    EditLayoutDes = new QLineEdit(corpo());
    EditLayoutDes->setObjectName(QStringLiteral("EditLayoutDes"));
    EditLayoutDes->setReadOnly(true);
    EditLayoutDes->setFocusPolicy(Qt::NoFocus);
    BotaoNovoLayout = new QToolButton(corpo());
    BotaoNovoLayout->setObjectName(QStringLiteral("BotaoNovoLayout"));
    BotaoNovoLayout->setText(QStringLiteral("+"));
    BotaoNovoLayout->setToolTip(QStringLiteral("Cadastro Geral de Layouts de Etiquetas"));
    BotaoNovoLayout->setFocusPolicy(Qt::NoFocus);
    auto *layoutEtiqueta = new QHBoxLayout;
    layoutEtiqueta->addWidget(new QLabel(QStringLiteral("LayOut Etiqueta"), corpo()));
    for (QWidget *w : std::initializer_list<QWidget *>{EditLayout, BotaoListaLayout, EditLayoutDes, BotaoNovoLayout}) layoutEtiqueta->addWidget(w);
    layout->addLayout(layoutEtiqueta);
    ComboModo = new QComboBox(corpo());
    ComboModo->setObjectName(QStringLiteral("ComboModo"));
    // The position in this list is the mode itself: the lookup, the mode change below and Imprimir
    // all test the index, so entries cannot be reordered alone.
    ComboModo->addItems({QStringLiteral("Gráfico  ( Laser,Jato de tinta )"), QStringLiteral("Caracter  ( matricial )"), QStringLiteral("Zebra")});
    CheckPrimeira = new QCheckBox(QStringLiteral("1a. Impressão"), corpo());
    CheckPrimeira->setObjectName(QStringLiteral("CheckPrimeira"));
    auto *impressao = new QHBoxLayout;
    impressao->addWidget(new QLabel(QStringLiteral("Modo de Impressão"), corpo()));
    impressao->addWidget(ComboModo);
    impressao->addWidget(CheckPrimeira);
    layout->addLayout(impressao);
    MemoZebra = new QPlainTextEdit(corpo());
    MemoZebra->setObjectName(QStringLiteral("MemoZebra"));
    MemoZebra->setReadOnly(true);
    MemoZebra->setMaximumHeight(90);
    layout->addWidget(MemoZebra);
    resize(760, 560);
    // the layouts of the graphic labels or of the label printer of the company; the text labels
    // take the code as typed
    TCriadorLookup *lookup = TCriadorLookup::Create(EditLayout, {EditLayoutDes}, BotaoListaLayout, [this](QWidget *, int tipo, QString &sql) {
        // The mode is read at each lookup, not when the lookup is created. For slDescricao the
        // statement finds the description of one code; otherwise it lists the layouts whose
        // description matches the search.
        switch (ComboModo->currentIndex()) {
        case 0:
            sql = tipo == slDescricao ? QStringLiteral("select confgetiqdes as Descricao from confgetiq where confgetiqid=:0 ")
                                      : QStringLiteral("select confgetiqid,confgetiqdes as Descricao from confgetiq where confgetiqdes like :0 order by Descricao ");
            break;
        case 2:
            sql = tipo == slDescricao ? QStringLiteral("select ledes from layetiq where lecod = :0 and leempparcod = :1")
                                      : QStringLiteral("select lecod as Codigo, ledes as Descrição from layetiq where ledes like :0 and leempparcod = :1 "
                                                       "order by ledes");
            break;
        // Text mode has no table to look in, and the empty statement says so; Imprimir checks the
        // typed code by asking for its labels per row.
        default: sql.clear();
        }
    });
    LookupLayout = lookup;
    // only the label printer's layouts are the company's (":1")
    connect(ComboModo, &QComboBox::currentIndexChanged, this, [this, lookup](int modo) {
        // A code chosen for one mode belongs to another table in the next, so code and description
        // are both dropped when the mode changes.
        EditLayout->clear();
        EditLayoutDes->clear();
        // This must stay in step with the statements above: those of mode 2 have a second
        // parameter for the company, those of mode 0 have just the search value.
        lookup->ParametrosAdicionais = modo == 2 ? QVariantList{EmpresaAtual} : QVariantList{};
    });
    connect(BotaoNovoLayout, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([] {
            // the label layout register, under its own menu key and rights, over this window
            const QString chave = QStringLiteral("frmconfgetiq");
            // The refusal is thrown rather than returned, so it reaches the surrounding
            // ExecutarTratandoExcecao and the register window is never created.
            if (!PossuiAcessoRotina(chave)) throw ErroPermissaoRotina(chave);
            // No member keeps this pointer: show() returns at once and WA_DeleteOnClose frees the
            // window when the user closes it.
            auto *cadastro = new TFrmConfGEtiq;
            cadastro->definirChaveMenu(chave);
            cadastro->setAttribute(Qt::WA_DeleteOnClose);
            // Qt applies the modality when a window is shown, so it has to be set before show().
            cadastro->setWindowModality(Qt::ApplicationModal);
            cadastro->show();
        });
    });
    // Qt does not support an exception leaving a slot, so the actions that reach the database run
    // inside ExecutarTratandoExcecao.
    connect(tbAlterar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    // No port is passed from the button, so text mode asks for the printer.
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // The right is tied to the button here and asked for again in Alterar and Gravar, which are
    // public and can be called without a button.
    protegerAcao(tbGravar, TDireito::Alterar);
    atualizarBotoes();
}

// Three states come out of this. With no invoice, Buscar and Sair are enabled; with one loaded,
// Alterar and Imprimir as well; while editing, Gravar alone. Editing therefore ends by saving or
// by closing the window, where FormClose asks.
void TFormManVol::atualizarBotoes()
{
    const bool tem = m_nfcod > 0;
    tbAlterar->setEnabled(tem && !m_editando);
    tbImprimir->setEnabled(tem && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbSair->setEnabled(!m_editando);
    for (QLineEdit *e : {EditVol, EditPesoBruto, EditPesoLiq, EditEspecie}) e->setReadOnly(!m_editando);
}

// The list is cut at 200 invoices in number order, so a short search text may not reach the later
// ones; typing more of the number narrows it.
void TFormManVol::Buscar()
{
    // the company is the session's own integer, never typed
    const QString sql = QStringLiteral("select nfcod, nfnum, nfpvcod, nfserie, nfparcod, pardes as Cliente, nfcadhorario, nfvl from nf "
                                       "left join par on parcod = nfparcod where nfempparcod = %1 and cast(nfnum as varchar(254)) like :0 "
                                       "and nftipoemissao = 'P' order by nfnum limit 200")
                            .arg(EmpresaAtual);
    // The search writes its result into edits, so one that is never shown carries the code. If it
    // stays empty, toInt() gives 0 and the invoice on screen is left as it was.
    QLineEdit codigo;
    PesquisarCodigoSemFonte({&codigo}, {}, sql, false);
    if (codigo.text().toInt() > 0) CarregarNota(codigo.text().toInt());
}

// Replaces what the window shows with the stored invoice. The company is part of the condition, so
// the code of another company's invoice finds no row; h is then empty, and h.value(n) answers with
// an invalid QVariant instead of reading out of range.
void TFormManVol::CarregarNota(int nfcod)
{
    const QVariantList h = SelecionarValor(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, coalesce(pardes, ''), nfvl, "
                                                          "case when (nfvol is null or nfvol = 0) then nfnumvol else nfvol end, "
                                                          "nfpesobruto, nfpesoliq, coalesce(nfespecievolume, ''), nfdtemi, nfdtsai from nf "
                                                          "left join par on parcod = nfparcod where nfcod = :0 and nfempparcod = :1"),
                                           {nfcod, EmpresaAtual})
                               .toList();
    // The code is taken from the row read, not from the parameter, so it names an invoice found
    // for this company.
    m_nfcod = ValorInteiro(h.value(0));
    // Clearing the flag here is what ends an alteration after Gravar, and FormClose reads it to
    // know whether the saving worked.
    m_editando = false;
    EditNum->setText(ValorTexto(h.value(1)));
    EditSerie->setText(ValorTexto(h.value(2)));
    EditCli->setText(ValorTexto(h.value(3)));
    EditCliDes->setText(ValorTexto(h.value(4)));
    EditVl->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(5))));
    // The query falls back to nfnumvol when nfvol is null or 0: with nfvol 0 and nfnumvol 12 the
    // edit shows 12, with nfvol 3 it shows 3. Gravar writes the shown number to nfvol, so saving
    // turns the fallback into the invoice's own value.
    EditVol->setText(QString::number(ValorDecimal(h.value(6)).parteInteira()));
    EditPesoBruto->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(7))));
    EditPesoLiq->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(8))));
    EditEspecie->setText(ValorTexto(h.value(9)));
    // A null date becomes an invalid QDate, whose toString() is empty, so an invoice without an
    // exit date just shows a blank edit.
    EditEmissao->setText(h.value(10).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    EditSaida->setText(h.value(11).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    // the items, by product name
    auto itens = AbrirConsulta(QStringLiteral("select coalesce(nfpvcod, 0) as nfpvcod, procod, prodes, uvedes, nfiqtde, nfivl, nfibcicms, nfialiqicms, "
                                              "nfivlisento, nfivloutros from nfi join nf on nfcod = nfinfcod join pro on nfiprocod = procod "
                                              "join uve on nfiuvecod = uvecod where nfinfcod = :0 order by prodes"),
                               m_nfcod);
    // The rows of the invoice shown before are dropped first, as the loop below appends.
    GridItens->setRowCount(0);
    for (itens->primeiro(); !itens->eof(); itens->proximo()) {
        const int r = GridItens->rowCount();
        GridItens->insertRow(r);
        const QStringList valores{QString::number(itens->inteiro(QStringLiteral("nfpvcod"))), QString::number(itens->inteiro(QStringLiteral("procod"))),
                                  itens->texto(QStringLiteral("prodes")), itens->texto(QStringLiteral("uvedes")),
                                  itens->decimal(QStringLiteral("nfiqtde")).paraTextoBR(2), itens->decimal(QStringLiteral("nfivl")).paraTextoBR(2),
                                  itens->decimal(QStringLiteral("nfibcicms")).paraTextoBR(2), itens->decimal(QStringLiteral("nfialiqicms")).paraTextoBR(2),
                                  itens->decimal(QStringLiteral("nfivlisento")).paraTextoBR(2), itens->decimal(QStringLiteral("nfivloutros")).paraTextoBR(2)};
        for (int c = 0; c < valores.size(); ++c) GridItens->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
    // The count is of the rows listed; the inner joins leave out an item whose product or unit is
    // not registered.
    StatusBar1->definirTextoPainel(1, QStringLiteral("Quantidade de Itens:  ") + QString::number(GridItens->rowCount()));
    atualizarBotoes();
}

void TFormManVol::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_nfcod <= 0) return;
    // Both conditions are needed to refuse: model 55 and a protocol number already stored in nfe.
    // A model 55 invoice without a protocol can still be altered, and for other models the second
    // query is not even run.
    if (ValorTexto(SelecionarValor(QStringLiteral("select nfmodelo from nf where nfcod = :0"), m_nfcod)).trimmed() == QLatin1String("55") &&
        !ValorTexto(SelecionarValor(QStringLiteral("select nfe_infprot_nprot from nfe where nfenfcod = :0"), m_nfcod)).trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Essa nota não pode ser alterada pois já foi enviada para receita."), tmAdvertencia);
        return;
    }
    // The flag comes before atualizarBotoes, which makes the edits writable from it; the focus
    // then lands on an edit that accepts typing.
    m_editando = true;
    atualizarBotoes();
    EditVol->setFocus();
}

void TFormManVol::Gravar()
{
    // the volumes of an invoice that exists: only ever an alteration
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    // The weights are shown with a thousands separator and two decimals, so the typed text is
    // turned into a number before it goes to the statement. The species is plain text and is just
    // trimmed.
    ExecutarComando(QStringLiteral("update nf set nfpesobruto = :0, nfpesoliq = :1, nfvol = :2, nfespecievolume = :3 where nfcod = :4"),
                    {TextoParaValor(EditPesoBruto->text()).paraTexto(), TextoParaValor(EditPesoLiq->text()).paraTexto(),
                     TextoParaValor(EditVol->text()).paraTexto(), EditEspecie->text().trimmed(), m_nfcod});
    // Loading again shows what was stored and leaves the editing state. If the update throws, this
    // line is not reached: m_editando stays true and the typed values remain in the edits.
    CarregarNota(m_nfcod);
}

void TFormManVol::Imprimir(const QString &porta)
{
    if (m_nfcod <= 0) return;
    switch (ComboModo->currentIndex()) {
    case 0:
        // The graphic labels are requested by the invoice's nfpvcod, not by its nfcod, and
        // EditLayout is not read in this mode.
        AbrirGerenciadorImpressao(QStringLiteral("ETIQUETA_VOLUME"),
                                  QStringLiteral("P_PVCOD=") + QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select nfpvcod from nf where nfcod = :0"), m_nfcod))));
        return;
    case 1: {
        // An empty or non-numeric layout code becomes 0 here.
        const int porLinha = EtiquetasPorLinhaLayout(EditLayout->text().trimmed().toInt());
        // refused before the printer is asked: 0 labels a row would never end a row
        if (porLinha < 1) {
            MostrarMensagem(QStringLiteral("Informe um layout de etiqueta com a quantidade de etiquetas por linha."), tmAdvertencia);
            return;
        }
        // A port given by the caller is used without asking. An empty answer to the question means
        // there is no destination, and nothing is printed.
        const QString destino = porta.isEmpty() ? EscolherImpressora() : porta;
        if (destino.isEmpty()) return;
        const bool arquivo = destino == PortaArquivo;
        // The last argument tells a printer from a file, so the bytes can be built only after the
        // destination is known.
        const QByteArray dados = MontarEtiquetasVolume(m_nfcod, porLinha, CheckPrimeira->isChecked(), !arquivo);
        // The mark holds for one print: it is read while the bytes are built and cleared at once,
        // so the next print does not count as the first unless ticked again.
        CheckPrimeira->setChecked(false);
        if (arquivo)
            GravarArquivoTexto(PastaAreaTrabalho() + QStringLiteral("/Volume.txt"), dados);
        else
            ImprimirTextoFila(destino, dados);
        return;
    }
    default:
        // An empty edit gives 0, and so does text that is not a number, so this one test covers a
        // missing layout too.
        if (EditLayout->text().trimmed().toInt() < 1) {
            MostrarMensagem(QStringLiteral("Selecione um layout de impressão Zebra."), tmAdvertencia);
            return;
        }
        // one label request keyed by the invoice, through the label engine and its device
        MemoZebra->clear();
        TDMEtiqueta etiquetas;
        etiquetas.ImprimirEtiquetas(EditLayout->text().trimmed().toInt(), {TZebraItem{QString::number(m_nfcod), 1}}, 1000,
                                    [this](const QString &linha) { MemoZebra->appendPlainText(linha); });
    }
}

void TFormManVol::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Gravar returns nothing, so the saving is judged by the flag. After a successful save
    // CarregarNota has cleared it and the result is true; if Gravar left early for lack of the
    // right, it is still set and the result is false.
    if (!ConfirmarSaidaComDigitacao(m_editando, [this] {
            Gravar();
            return !m_editando;
        })) {
        // caNone keeps the window open, and the return skips the base class's closing.
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
