#include "sales/invoicing/FormManVol.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/labels/DMEtiqueta.h"
#include "sales/invoicing/EtiquetasVolume.h"
#include "sales/invoicing/SaidaComDigitacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormManVol::TFormManVol(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormManVol"));
    setWindowTitle(QStringLiteral("Manutenção de Volumes"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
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
    const struct {
        const char *nome, *rotulo;
        QLineEdit **edit;
        bool editavel;
    } campos[] = {{"EditNum", "Nota Fiscal", &EditNum, false},        {"EditSerie", "Série", &EditSerie, false},
                  {"EditCli", "Cliente", &EditCli, false},            {"EditCliDes", "", &EditCliDes, false},
                  {"EditVl", "Valor", &EditVl, false},                {"EditVol", "Qtde de Volumes", &EditVol, true},
                  {"EditPesoBruto", "Peso Bruto", &EditPesoBruto, true}, {"EditPesoLiq", "Peso Líq", &EditPesoLiq, true},
                  {"EditEspecie", "Espécie", &EditEspecie, true},      {"EditLayout", "LayOut Etiqueta", &EditLayout, true}};
    int i = 0;
    for (const auto &c : campos) {
        *c.edit = new QLineEdit(corpo());
        (*c.edit)->setObjectName(QString::fromLatin1(c.nome));
        (*c.edit)->setReadOnly(!c.editavel);
        if (*c.rotulo) g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), corpo()), i / 2, (i % 2) * 2);
        g->addWidget(*c.edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    layout->addLayout(g);
    ComboModo = new QComboBox(corpo());
    ComboModo->setObjectName(QStringLiteral("ComboModo"));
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
    layout->addStretch();
    resize(640, 320);
    connect(ComboModo, &QComboBox::currentIndexChanged, EditLayout, &QLineEdit::clear);
    connect(tbAlterar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    protegerAcao(tbGravar, TDireito::Alterar);
    atualizarBotoes();
}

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

void TFormManVol::Buscar()
{
    // the company is the session's own integer, never typed
    const QString sql = QStringLiteral("select nfcod, nfnum, nfpvcod, nfserie, nfparcod, pardes as Cliente, nfcadhorario, nfvl from nf "
                                       "left join par on parcod = nfparcod where nfempparcod = %1 and cast(nfnum as varchar(254)) like :0 "
                                       "and nftipoemissao = 'P' order by nfnum limit 200")
                            .arg(EmpresaAtual);
    QLineEdit codigo;
    PesquisarCodigoSemFonte({&codigo}, {}, sql, false);
    if (codigo.text().toInt() > 0) CarregarNota(codigo.text().toInt());
}

void TFormManVol::CarregarNota(int nfcod)
{
    const QVariantList h = SelecionarValor(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, coalesce(pardes, ''), nfvl, "
                                                          "case when (nfvol is null or nfvol = 0) then nfnumvol else nfvol end, "
                                                          "nfpesobruto, nfpesoliq, coalesce(nfespecievolume, '') from nf "
                                                          "left join par on parcod = nfparcod where nfcod = :0 and nfempparcod = :1"),
                                           {nfcod, EmpresaAtual})
                               .toList();
    m_nfcod = ValorInteiro(h.value(0));
    m_editando = false;
    EditNum->setText(ValorTexto(h.value(1)));
    EditSerie->setText(ValorTexto(h.value(2)));
    EditCli->setText(ValorTexto(h.value(3)));
    EditCliDes->setText(ValorTexto(h.value(4)));
    EditVl->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(5))));
    EditVol->setText(QString::number(ValorDecimal(h.value(6)).parteInteira()));
    EditPesoBruto->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(7))));
    EditPesoLiq->setText(FormatarNumero(QStringLiteral("#,##0.00"), ValorDecimal(h.value(8))));
    EditEspecie->setText(ValorTexto(h.value(9)));
    atualizarBotoes();
}

void TFormManVol::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_nfcod <= 0) return;
    if (ValorTexto(SelecionarValor(QStringLiteral("select nfmodelo from nf where nfcod = :0"), m_nfcod)).trimmed() == QLatin1String("55") &&
        !ValorTexto(SelecionarValor(QStringLiteral("select nfe_infprot_nprot from nfe where nfenfcod = :0"), m_nfcod)).trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Essa nota não pode ser alterada pois já foi enviada para receita."), tmAdvertencia);
        return;
    }
    m_editando = true;
    atualizarBotoes();
    EditVol->setFocus();
}

void TFormManVol::Gravar()
{
    // the volumes of an invoice that exists: only ever an alteration
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    ExecutarComando(QStringLiteral("update nf set nfpesobruto = :0, nfpesoliq = :1, nfvol = :2, nfespecievolume = :3 where nfcod = :4"),
                    {TextoParaValor(EditPesoBruto->text()).paraTexto(), TextoParaValor(EditPesoLiq->text()).paraTexto(),
                     TextoParaValor(EditVol->text()).paraTexto(), EditEspecie->text().trimmed(), m_nfcod});
    CarregarNota(m_nfcod);
}

void TFormManVol::Imprimir(const QString &porta)
{
    if (m_nfcod <= 0) return;
    switch (ComboModo->currentIndex()) {
    case 0:
        AbrirGerenciadorImpressao(QStringLiteral("ETIQUETA_VOLUME"),
                                  QStringLiteral("P_PVCOD=") + QString::number(ValorInteiro(SelecionarValor(QStringLiteral("select nfpvcod from nf where nfcod = :0"), m_nfcod))));
        return;
    case 1: {
        const int porLinha = EtiquetasPorLinhaLayout(EditLayout->text().trimmed().toInt());
        // refused before the printer is asked: 0 labels a row would never end a row
        if (porLinha < 1) {
            MostrarMensagem(QStringLiteral("Informe um layout de etiqueta com a quantidade de etiquetas por linha."), tmAdvertencia);
            return;
        }
        const QString destino = porta.isEmpty() ? EscolherImpressora() : porta;
        if (destino.isEmpty()) return;
        const bool arquivo = destino == PortaArquivo;
        const QByteArray dados = MontarEtiquetasVolume(m_nfcod, porLinha, CheckPrimeira->isChecked(), !arquivo);
        CheckPrimeira->setChecked(false);
        if (arquivo)
            GravarArquivoTexto(PastaAreaTrabalho() + QStringLiteral("/Volume.txt"), dados);
        else
            ImprimirTextoFila(destino, dados);
        return;
    }
    default:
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
    if (!ConfirmarSaidaComDigitacao(m_editando, [this] {
            Gravar();
            return !m_editando;
        })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
