#include "registers/parties/representatives/RelatorioRCA.h"
#include "framework/output/PaginaDesenhada.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/text/TextoParaValor.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

const QString kMoedaRelatorioRCA = QStringLiteral("#,##0.00");

QList<TColunaRelatorioRCA> colunas(std::initializer_list<std::tuple<const char *, const char *, int, bool>> itens)
{
    QList<TColunaRelatorioRCA> r;
    for (const auto &[campo, titulo, largura, direita] : itens)
        r.append({QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, direita});
    return r;
}

// The sum as a plain number, as the titles reports take it ("1234,5").
QString numeroSimples(const Decimal &v) { return v.paraTexto().replace(u'.', u','); }

QString titulo(TPaginaRCA p)
{
    switch (p) {
    case TPaginaRCA::Carteira: return QStringLiteral("Carteira de Clientes");
    case TPaginaRCA::TitulosDetalhado: return QStringLiteral("Títulos em Aberto por Cliente (Detalhado)");
    case TPaginaRCA::TitulosResumido: return QStringLiteral("Títulos em Aberto por Cliente (Resumido)");
    case TPaginaRCA::TitulosCobranca: return QStringLiteral("Títulos em Aberto por Cobrança");
    case TPaginaRCA::Devolucoes: return QStringLiteral("Devoluções");
    case TPaginaRCA::Trocas: return QStringLiteral("Trocas");
    case TPaginaRCA::Cobranca: return QStringLiteral("Cobrança Em Carteira");
    case TPaginaRCA::Bonificacoes: return QStringLiteral("Bonificações");
    }
    return QString();
}

QString projeto(TPaginaRCA p)
{
    switch (p) {
    case TPaginaRCA::Carteira: return QStringLiteral("RCARelCli.RAV");
    case TPaginaRCA::TitulosDetalhado: return QStringLiteral("RCARelTitAb.RAV");
    case TPaginaRCA::TitulosResumido: return QStringLiteral("RCARelTitAbRes.RAV");
    case TPaginaRCA::TitulosCobranca: return QStringLiteral("RCARelTitAbCob.RAV");
    case TPaginaRCA::Devolucoes: return QStringLiteral("RCARelNFDev.RAV");
    case TPaginaRCA::Trocas: return QStringLiteral("RCARelTrocas.RAV");
    case TPaginaRCA::Cobranca: return QStringLiteral("RCARelCobCart.RAV");
    case TPaginaRCA::Bonificacoes: return QStringLiteral("RCARelBon.RAV");
    }
    return QString();
}

} // namespace

QString TRelatorioRCA::parametro(const QString &nome) const
{
    for (const TParametroRelatorioRCA &p : parametros)
        if (p.nome == nome) return p.valor;
    return QString();
}

void TRelatorioRCA::definirParametro(const QString &nome, const QString &rotulo, const QString &valor)
{
    for (TParametroRelatorioRCA &p : parametros) {
        if (p.nome != nome) continue;
        p.rotulo = rotulo;
        p.valor = valor;
        return;
    }
    parametros.append({nome, rotulo, valor});
}

QString DataRelatorioRCA(int empresa, const QDate &data)
{
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), empresa)).trimmed();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return municipio + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
           br.monthName(data.month(), QLocale::LongFormat) + QStringLiteral(" de ") + QString::number(data.year());
}

void DefinirCabecalhoRelatorioRCA(TRelatorioRCA &r, const QString &data, const QString &rcaDes, const QString &rcaCod, const QString &rcaFone)
{
    r.definirParametro(QStringLiteral("Data"), QString(), data);
    r.definirParametro(QStringLiteral("RcaDes"), QString(), rcaDes);
    r.definirParametro(QStringLiteral("RcaCod"), QString(), rcaCod);
    r.definirParametro(QStringLiteral("RcaFone"), QString(), rcaFone);
}

QList<TColunaRelatorioRCA> ColunasPaginaRCA(TPaginaRCA pagina)
{
    switch (pagina) {
    case TPaginaRCA::Carteira:
        return colunas({{"parcod", "Cod.Parceiro", 12, true},
                        {"pardes", "Parceiro", 34, false},
                        {"parfan", "Fantasia", 24, false},
                        {"clibloq", "Bloq", 4, false},
                        {"cliducomp", "Ult.Comp", 10, false},
                        {"dia_ult_comp", "Ult.Comp(Dia)", 8, true},
                        {"locdes", "Localidade", 20, false}});
    case TPaginaRCA::TitulosDetalhado:
        return colunas({{"docdvenc", "D.Venc", 10, false},
                        {"parcod", "Cod.Parceiro", 8, true},
                        {"pardes", "Parceiro", 24, false},
                        {"parfone", "Fone", 11, false},
                        {"docv", "Valor", 11, true},
                        {"tctdoc", "Cob", 4, false},
                        {"doc_notafiscal", "N.Fiscal", 8, true},
                        {"docnum", "Doc/Cheque", 10, false},
                        {"docbancod", "Cod.Banco", 5, true},
                        {"docag", "Agência", 6, false},
                        {"doccc", "C.Corr", 8, false},
                        {"docsta", "Sta", 3, false},
                        {"atraso", "Atraso", 5, true},
                        {"juros", "Juros", 9, true},
                        {"docdlan", "D.Lanc", 10, false}});
    case TPaginaRCA::TitulosResumido:
        return colunas({{"docdlan", "D.Lanc", 10, false},
                        {"parcod", "Código", 8, true},
                        {"pardes", "Parceiro", 34, false},
                        {"tctdoc", "Cob", 4, false},
                        {"docdvenc", "D.Venc", 10, false},
                        {"docv", "Valor", 12, true}});
    case TPaginaRCA::TitulosCobranca:
        return colunas({{"tccod", "Cod.Cob", 7, true},
                        {"tcdes", "Cobrança", 34, false},
                        {"tctdoc", "Cob", 4, false},
                        {"valor", "Valor", 12, true},
                        {"juros", "Juros", 12, true}});
    case TPaginaRCA::Devolucoes:
        return colunas({{"nfrcaparcod", "Cód.RCA", 8, true},
                        {"nfnum", "Nota Fiscal", 9, true},
                        {"nfserie", "Série", 5, false},
                        {"nfdtemi", "Dt.Emissão", 10, false},
                        {"parcod", "Cód.Cli", 8, true},
                        {"pardes", "Cliente", 34, false},
                        {"valor", "Valor", 12, true}});
    case TPaginaRCA::Trocas:
    case TPaginaRCA::Bonificacoes:
        return colunas({{"fat_emp_cod", "Filial", 6, true},
                        {"fat_rca_cod", "Cód.RCA", 7, true},
                        {"fat_nf_num", "Nota Fiscal", 9, true},
                        {"fat_nf_serie", "Série", 5, false},
                        {"fat_nf_dtemi", "Dt.Emissão", 10, false},
                        {"fat_nf_dtlan", "Dt.Lanc", 10, false},
                        {"fat_nf_dtsai", pagina == TPaginaRCA::Trocas ? "Dt.Venc" : "Dt.Saida", 10, false},
                        {"fat_vl", "Valor", 11, true},
                        {"fat_opnf_tipo", "Operação", 4, false},
                        {"fat_par_cod", "Cód.Cli", 8, true},
                        {"fat_par_des", "Cliente", 26, false},
                        {"pardddfone", "DDD", 4, false},
                        {"parfone", "Telefone", 10, false}});
    case TPaginaRCA::Cobranca:
        return colunas({{"creceb_emp_cod", "Filial", 6, true},
                        {"creceb_docnum", "Nº.Documento", 10, false},
                        {"creceb_dtemi", "Dt.Emissão", 10, false},
                        {"creceb_dtlan", "Dt.Lançamento", 10, false},
                        {"creceb_dtvenc", "Dt.Vencimento", 10, false},
                        {"parcod", "Cli.Cód", 8, true},
                        {"pardes", "Cliente", 24, false},
                        {"parfone", "Telefone", 10, false},
                        {"creceb_tc_tdoc", "Tipo.Cob", 4, false},
                        {"creceb_tc_cod", "Cód.Cob", 5, true},
                        {"creceb_tc_des", "Cobrança", 14, false},
                        {"creceb_vl", "Valor", 11, true},
                        {"juros", "Juros", 9, true},
                        {"creceb_vlatual", "Vl.Atual", 11, true},
                        {"atraso", "Atraso", 5, true},
                        {"creceb_sta", "Status", 4, false}});
    }
    return {};
}

TRelatorioRCA MontarRelatorioRCA(TPaginaRCA pagina, const TDataSet &ds, const TTotaisPaginaRCA &totais, const QString &percentual,
                                 const TTotaisPaginaRCA &totaisTitulos)
{
    TRelatorioRCA r;
    r.projeto = projeto(pagina);
    r.titulo = titulo(pagina);
    r.colunas = ColunasPaginaRCA(pagina);
    const TCampo *bloqueio = pagina == TPaginaRCA::Carteira ? ds.localizarCampo(QStringLiteral("clibloq")) : nullptr;
    for (int i = 0; ds.ativo() && i < ds.quantidadeRegistros(); ++i) {
        QStringList celulas;
        for (const TColunaRelatorioRCA &c : r.colunas) {
            const TCampo *campo = ds.localizarCampo(c.campo);
            celulas << (campo ? campo->formatar(ds.valorNaPosicao(i, *campo)) : QString());
        }
        r.linhas << celulas;
        r.destacadas << (bloqueio && ds.valorNaPosicao(i, *bloqueio).toString().trimmed() == QLatin1String("S"));
    }
    const QString qtde = QString::number(totais.quantidade);
    switch (pagina) {
    case TPaginaRCA::Carteira:
        r.definirParametro(QStringLiteral("QtdeClientes"), QStringLiteral("Qtde. Clientes"), qtde);
        break;
    case TPaginaRCA::TitulosDetalhado:
    case TPaginaRCA::TitulosResumido:
    case TPaginaRCA::Devolucoes:
        r.definirParametro(QStringLiteral("Total"), QStringLiteral("Total"), numeroSimples(totais.valor));
        r.definirParametro(QStringLiteral("QtdeTitulos"), QStringLiteral("Qtde. Títulos"), qtde);
        break;
    case TPaginaRCA::TitulosCobranca:
        r.definirParametro(QStringLiteral("Total"), QStringLiteral("Total"), numeroSimples(totaisTitulos.valor));
        break;
    case TPaginaRCA::Trocas:
    case TPaginaRCA::Bonificacoes:
        r.definirParametro(QStringLiteral("Valor"), QStringLiteral("Valor"), FormatarNumero(kMoedaRelatorioRCA, totais.valor));
        r.definirParametro(QStringLiteral("Desconto"), QStringLiteral("Desconto"), FormatarNumero(kMoedaRelatorioRCA, totais.desconto));
        r.definirParametro(QStringLiteral("percdesc"), QStringLiteral("% Desconto"), FormatarNumero(kMoedaRelatorioRCA, TextoParaValor(percentual)));
        r.definirParametro(QStringLiteral("Total"), QStringLiteral("Total"), FormatarNumero(kMoedaRelatorioRCA, totais.total()));
        r.definirParametro(QStringLiteral("QtdeTitulos"), QStringLiteral("Qtde. Notas"), qtde);
        break;
    case TPaginaRCA::Cobranca:
        r.definirParametro(QStringLiteral("Valor"), QStringLiteral("Valor"), FormatarNumero(kMoedaRelatorioRCA, totais.valor));
        r.definirParametro(QStringLiteral("QtdeTitulos"), QStringLiteral("Qtde. Títulos"), qtde);
        break;
    }
    return r;
}

// ---------------------------------------------------------------- drawing

namespace {

int larguraTotal(const TRelatorioRCA &r)
{
    int total = 0;
    for (const TColunaRelatorioRCA &c : r.colunas) total += qMax(1, c.largura);
    return qMax(1, total);
}

bool paisagem(const TRelatorioRCA &r) { return larguraTotal(r) > 110; }

} // namespace

int DesenharRelatorioRCA(QPagedPaintDevice &dispositivo, const TRelatorioRCA &r)
{
    QPainter p;
    if (!p.begin(&dispositivo)) throw Excecao(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    const QRect area(0, 0, dispositivo.width(), dispositivo.height());
    QFont normal(QStringLiteral("Sans Serif"), 7);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont grande = negrito;
    grande.setPointSize(11);
    const QFontMetrics fmNormal(normal, &dispositivo);
    const QFontMetrics fmGrande(grande, &dispositivo);
    const QFontMetrics fmNegrito(negrito, &dispositivo);
    const int linha = fmNormal.height() + fmNormal.height() / 4;
    const int total = larguraTotal(r);

    QList<int> xs, ls;
    int x = area.left();
    for (const TColunaRelatorioRCA &c : r.colunas) {
        const int l = area.width() * qMax(1, c.largura) / total;
        xs << x;
        ls << l;
        x += l;
    }
    const int folga = fmNormal.horizontalAdvance(u' ') / 2;

    int pagina = 0;
    int y = 0;
    auto cabecalho = [&] {
        ++pagina;
        y = area.top();
        p.setPen(Qt::black);
        p.setFont(grande);
        p.drawText(QRect(area.left(), y, area.width(), fmGrande.height()), Qt::AlignHCenter | Qt::AlignVCenter, r.titulo);
        y += fmGrande.height() + linha / 2;
        p.setFont(normal);
        const QString rca = r.parametro(QStringLiteral("RcaCod")) + QStringLiteral(" - ") + r.parametro(QStringLiteral("RcaDes"));
        p.drawText(QRect(area.left(), y, area.width() / 2, linha), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RCA: ") + rca);
        p.drawText(QRect(area.left() + area.width() / 2, y, area.width() / 2, linha), Qt::AlignRight | Qt::AlignVCenter,
                   r.parametro(QStringLiteral("Data")));
        y += linha;
        p.drawText(QRect(area.left(), y, area.width() / 2, linha), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Celular: ") + r.parametro(QStringLiteral("RcaFone")));
        p.drawText(QRect(area.left() + area.width() / 2, y, area.width() / 2, linha), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Página ") + QString::number(pagina));
        y += linha + linha / 2;
        p.setFont(negrito);
        for (int i = 0; i < r.colunas.size(); ++i) {
            const TColunaRelatorioRCA &c = r.colunas[i];
            p.drawText(QRect(xs[i] + folga, y, ls[i] - 2 * folga, linha), (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       fmNegrito.elidedText(c.titulo, Qt::ElideRight, ls[i] - 2 * folga));
        }
        y += linha;
        p.drawLine(area.left(), y, area.right(), y);
        y += linha / 4;
        p.setFont(normal);
    };
    auto garantir = [&](int altura) {
        if (y + altura <= area.bottom()) return;
        if (!dispositivo.newPage()) throw Excecao(QStringLiteral("Não foi possível iniciar uma nova página do relatório."));
        cabecalho();
    };

    cabecalho();
    for (int l = 0; l < r.linhas.size(); ++l) {
        garantir(linha);
        p.setPen(l < r.destacadas.size() && r.destacadas[l] ? Qt::red : Qt::black);
        const QStringList &celulas = r.linhas[l];
        for (int i = 0; i < r.colunas.size() && i < celulas.size(); ++i) {
            p.drawText(QRect(xs[i] + folga, y, ls[i] - 2 * folga, linha),
                       (r.colunas[i].direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       fmNormal.elidedText(celulas[i], Qt::ElideRight, ls[i] - 2 * folga));
        }
        y += linha;
    }
    p.setPen(Qt::black);
    QStringList totais;
    for (const TParametroRelatorioRCA &par : r.parametros)
        if (!par.rotulo.isEmpty()) totais << par.rotulo + QStringLiteral(": ") + par.valor;
    garantir(linha * (totais.size() + 1));
    p.drawLine(area.left(), y, area.right(), y);
    y += linha / 4;
    p.setFont(negrito);
    for (const QString &t : totais) {
        p.drawText(QRect(area.left(), y, area.width(), linha), Qt::AlignRight | Qt::AlignVCenter, t);
        y += linha;
    }
    p.end();
    return pagina;
}

int GravarRelatorioRCAPdf(const TRelatorioRCA &r, const QString &arquivo)
{
    return GravarPDFGerado(arquivo, [&](QPdfWriter &pdf) {
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), paisagem(r) ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        pdf.setTitle(r.titulo);
        return DesenharRelatorioRCA(pdf, r);
    });
}

void VisualizarRelatorioRCA(const TRelatorioRCA &r, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(paisagem(r) ? QPageLayout::Landscape : QPageLayout::Portrait);
    impressora.setDocName(r.titulo);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("FormPreviaRCA"));
    previa.setWindowTitle(r.titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&r](QPrinter *i) { ExecutarTratandoExcecao([&] { DesenharRelatorioRCA(*i, r); }); });
    previa.exec();
}
