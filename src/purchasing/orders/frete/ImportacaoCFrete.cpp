#include "purchasing/orders/frete/ImportacaoCFrete.h"

#include "framework/calendar/DiasUteis.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/CPFCNPJ.h"

#include <QHash>
#include <QSet>
#include "framework/db/FiltroSQL.h"
#include <QRegularExpression>

namespace {

QString posicao(int linha, int coluna)
{
    return QStringLiteral("Linha ") + QString::number(linha) + QStringLiteral(", coluna ") + LetraColuna(coluna) + QStringLiteral(": ");
}

// a number as the sheet holds it: "1234.5" (xlsx) or "1.234,50" (typed text)
bool lerNumero(const QString &texto, Decimal &valor)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = Decimal();
        return true;
    }
    t.remove(QLatin1String("R$")).remove(QLatin1Char(' '));
    if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    if (!numero.match(t).hasMatch()) return false;
    try {
        if (t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E'))) t = QString::number(t.toDouble(), 'f', 6);
        valor = Decimal::deTexto(t);
        return true;
    } catch (...) {
        return false;
    }
}

QString ufDoParceiro(int parcod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"), parcod)).trimmed();
}

} // namespace

TImportacaoCFrete::TImportacaoCFrete(int empresa, int fornecedor, const QDate &dataLancamento)
    : m_empresa(empresa), m_fornecedor(fornecedor), m_data(dataLancamento)
{
}

QDate TImportacaoCFrete::PisoLancamento() const { return ProximoDiaUtil(true, QDate(m_data.year(), m_data.month(), 1)); }

QString TImportacaoCFrete::CFOP() const
{
    return ufDoParceiro(m_empresa) == ufDoParceiro(m_fornecedor) ? QStringLiteral("1352") : QStringLiteral("2352");
}

QString TImportacaoCFrete::Pergunta() const
{
    return QStringLiteral("Tem certeza que deseja importar conhecimentos da data de ") + m_data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?");
}

QList<TLinhaCFrete> TImportacaoCFrete::Conferir(const TPlanilhaLida &p) const
{
    const QDate piso = PisoLancamento();
    QList<TLinhaCFrete> linhas;
    QHash<int, int> linhaDoNumero;
    QHash<QString, int> parceiroDoDocumento;   // each receiver looked up once
    for (int l = 2; l <= p.linhas.size() && !p.celula(l, 1).isEmpty(); ++l) {
        TLinhaCFrete r;
        r.linha = l;
        // number (D)
        const QString numero = p.celula(l, 4);
        static const QRegularExpression inteiro(QStringLiteral("^[0-9]+(\\.0+)?$"));
        bool ok = inteiro.match(numero).hasMatch();
        r.numero = ok ? numero.section(QLatin1Char('.'), 0, 0).toInt(&ok) : 0;
        if (!ok || r.numero <= 0) throw Excecao(posicao(l, 4) + QStringLiteral("o número do conhecimento \"") + numero + QStringLiteral("\" não é um número inteiro."));
        if (linhaDoNumero.contains(r.numero))
            throw Excecao(QStringLiteral("Linhas ") + QString::number(linhaDoNumero[r.numero]) + QStringLiteral(" e ") + QString::number(l) +
                          QStringLiteral(": o conhecimento ") + QString::number(r.numero) + QStringLiteral(" aparece duas vezes na planilha."));
        linhaDoNumero[r.numero] = l;
        // emission (E)
        const QDateTime emissao = DataHoraCelula(p.celula(l, 5));
        if (!emissao.isValid()) throw Excecao(posicao(l, 5) + QStringLiteral("a emissão \"") + p.celula(l, 5) + QStringLiteral("\" não é uma data."));
        r.emissao = emissao.date();
        r.lancamento = r.emissao >= piso ? r.emissao : piso;
        // receiver (I): CNPJ (more than 11 characters) or CPF, as text; a number that lost its
        // leading zeros gets them back
        QString doc = p.celula(l, 9).toUpper();
        doc.remove(QRegularExpression(QStringLiteral("[^0-9A-Z]")));
        static const QRegularExpression algarismos(QStringLiteral("^[0-9]+$"));
        if (algarismos.match(doc).hasMatch()) doc = doc.rightJustified(doc.size() > 11 ? 14 : 11, QLatin1Char('0'));
        if (!ValidarCPFCNPJ(doc, doc.size() > 11 ? QLatin1Char('J') : QLatin1Char('F')))
            throw Excecao(posicao(l, 9) + QStringLiteral("o CNPJ/CPF do destinatário \"") + p.celula(l, 9) + QStringLiteral("\" não é válido."));
        r.cnpjcpf = doc;
        if (!parceiroDoDocumento.contains(doc)) {
            // stored with or without punctuation
            const auto q = AbrirConsulta(QStringLiteral("select parcod from par where parcnpjcpf in (:0, :1) "
                                                        "or upper(regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9A-Za-z]', '', 'g')) = :0 "
                                                        "order by parcod limit 1"),
                                         {doc, FormatarCPFCNPJ(doc)});
            parceiroDoDocumento[doc] = q->vazia() ? 0 : q->inteiro(QStringLiteral("parcod"));
        }
        r.destinatario = parceiroDoDocumento.value(doc);
        if (r.destinatario <= 0)
            throw Excecao(posicao(l, 9) + QStringLiteral("nenhum parceiro cadastrado com o CNPJ/CPF ") + FormatarCPFCNPJ(doc) + QStringLiteral("."));
        // payer (O): "CIF" "1", "FOB" "2", anything else "0"
        const QString frete = p.celula(l, 15);
        r.frete = frete == QLatin1String("CIF") ? QStringLiteral("1") : frete == QLatin1String("FOB") ? QStringLiteral("2") : QStringLiteral("0");
        // amounts (T, V, W, X)
        Decimal v22, v24;
        for (const auto &[coluna, destino] : {std::pair{20, &r.total}, std::pair{22, &v22}, std::pair{23, &r.aliquota}, std::pair{24, &v24}})
            if (!lerNumero(p.celula(l, coluna), *destino))
                throw Excecao(posicao(l, coluna) + QStringLiteral("o valor \"") + p.celula(l, coluna) + QStringLiteral("\" não é um número."));
        if (!r.aliquota.ehZero()) {
            r.base = v22;
            r.icms = v24;
        } else {
            r.isento = v22;
        }
        linhas << r;
    }
    // a bill already stored refuses the sheet (the same sheet twice): the first row of them named
    QList<int> numeros;
    for (const TLinhaCFrete &r : linhas) numeros << r.numero;
    const auto q = AbrirConsulta(QStringLiteral("select cfrete_conhecimento from cfrete where cfrete_empparcod = :0 and cfrete_serie = :1 "
                                                "and cfrete_fornecedor_cod = :2 and cfrete_conhecimento = any(cast(:3 as integer[]))"),
                                 {m_empresa, QString::fromLatin1(Serie), m_fornecedor, ArrayInteirosSQL(numeros)});
    QSet<int> gravados;
    for (q->primeiro(); !q->eof(); q->proximo()) gravados << q->inteiro(QStringLiteral("cfrete_conhecimento"));
    for (const TLinhaCFrete &r : linhas)
        if (gravados.contains(r.numero))
            throw Excecao(QStringLiteral("Linha ") + QString::number(r.linha) + QStringLiteral(": o conhecimento ") + QString::number(r.numero) +
                          QStringLiteral(", série ") + QString::fromLatin1(Serie) + QStringLiteral(", deste fornecedor já está gravado. Nada foi importado."));
    return linhas;
}

int TImportacaoCFrete::Importar(const QString &arquivo, const std::function<bool(const QString &)> &perguntar)
{
    if (m_fornecedor <= 0) throw Excecao(QStringLiteral("Selecione um Fornecedor."));
    if (arquivo.trimmed().isEmpty()) throw Excecao(QStringLiteral("Selecione o arquivo a ser importado."));
    const QList<TLinhaCFrete> linhas = Conferir(LerPlanilha(arquivo));
    if (perguntar && !perguntar(Pergunta())) return 0;
    const QString cfop = CFOP();
    QList<int> numeros, destinatarios;
    QStringList emissoes, lancamentos, fretes, bases, aliquotas, icms, isentos, totais;
    for (const TLinhaCFrete &r : linhas) {
        numeros << r.numero;
        destinatarios << r.destinatario;
        emissoes << r.emissao.toString(Qt::ISODate);
        lancamentos << r.lancamento.toString(Qt::ISODate);
        fretes << r.frete;
        bases << r.base.paraTexto();
        aliquotas << r.aliquota.paraTexto();
        icms << r.icms.paraTexto();
        isentos << r.isento.paraTexto();
        totais << r.total.paraTexto();
    }
    TControleTransacao::Executar(this, [&] {
        // the unique number of the company: a bill stored meanwhile writes nothing of its row,
        // and the whole sheet is refused
        const int gravadas = ExecutarComando(
            QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_tipo, cfrete_conhecimento, cfrete_serie, cfrete_subserie, cfrete_modelo, "
                           "cfrete_destinatario_cod, cfrete_demi, cfrete_dlan, cfrete_situacao, cfrete_frete, cfrete_fornecedor_cod, cfrete_cfop, "
                           "cfrete_comp_bcicms, cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros, cfrete_comp_totalserv) "
                           "select nextval('seq_cfrete'), :0, 'E', x.numero, :1, '', :2, x.destinatario, x.emissao, x.lancamento, 'N', x.frete, :3, :4, "
                           "x.base, x.aliquota, x.icms, x.isento, 0, x.total from unnest(cast(:5 as integer[]), cast(:6 as integer[]), cast(:7 as date[]), "
                           "cast(:8 as date[]), cast(:9 as text[]), cast(:10 as numeric[]), cast(:11 as numeric[]), cast(:12 as numeric[]), "
                           "cast(:13 as numeric[]), cast(:14 as numeric[])) with ordinality as x(numero, destinatario, emissao, lancamento, frete, base, "
                           "aliquota, icms, isento, total, ordem) order by x.ordem on conflict do nothing"),
            {m_empresa, QString::fromLatin1(Serie), QString::fromLatin1(Modelo), m_fornecedor, cfop, ArrayInteirosSQL(numeros),
             ArrayInteirosSQL(destinatarios), ArrayTextosSQL(emissoes), ArrayTextosSQL(lancamentos), ArrayTextosSQL(fretes), ArrayTextosSQL(bases),
             ArrayTextosSQL(aliquotas), ArrayTextosSQL(icms), ArrayTextosSQL(isentos), ArrayTextosSQL(totais)});
        if (gravadas != linhas.size())
            throw Excecao(QStringLiteral("Um conhecimento da planilha foi gravado por outro usuário durante a importação. Nada foi importado."));
    });
    return int(linhas.size());
}
