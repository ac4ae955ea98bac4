#include "purchasing/orders/frete/ImportacaoCFrete.h"

#include "framework/calendar/DiasUteis.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/CPFCNPJ.h"

#include <QHash>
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
        const auto q = AbrirConsulta(QStringLiteral("select parcod from par where upper(regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9A-Za-z]', '', 'g')) = :0 "
                                                    "order by parcod limit 1"),
                                     doc);
        if (q->vazia())
            throw Excecao(posicao(l, 9) + QStringLiteral("nenhum parceiro cadastrado com o CNPJ/CPF ") + FormatarCPFCNPJ(doc) + QStringLiteral("."));
        r.destinatario = q->inteiro(QStringLiteral("parcod"));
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
    // a bill already stored refuses the sheet (the same sheet twice)
    for (const TLinhaCFrete &r : linhas)
        if (ExisteRegistro(QStringLiteral("select 1 from cfrete where cfrete_empparcod = :0 and cfrete_conhecimento = :1 and cfrete_serie = :2 "
                                          "and cfrete_fornecedor_cod = :3"),
                           {m_empresa, r.numero, QString::fromLatin1(Serie), m_fornecedor}))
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
    TControleTransacao::Executar(this, [&] {
        for (const TLinhaCFrete &r : linhas) {
            const auto d = [](const Decimal &v) { return QVariant::fromValue(v); };
            // the unique number of the company: a bill stored meanwhile refuses the whole sheet
            if (ExecutarComando(QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_tipo, cfrete_conhecimento, cfrete_serie, cfrete_subserie, "
                                               "cfrete_modelo, cfrete_destinatario_cod, cfrete_demi, cfrete_dlan, cfrete_situacao, cfrete_frete, "
                                               "cfrete_fornecedor_cod, cfrete_cfop, cfrete_comp_bcicms, cfrete_comp_aliqicms, cfrete_comp_vicms, "
                                               "cfrete_comp_isento, cfrete_comp_outros, cfrete_comp_totalserv) values (nextval('seq_cfrete'), :0, 'E', :1, :2, "
                                               "'', :3, :4, :5, :6, 'N', :7, :8, :9, :10, :11, :12, :13, 0, :14) on conflict do nothing"),
                                {m_empresa, r.numero, QString::fromLatin1(Serie), QString::fromLatin1(Modelo), r.destinatario, r.emissao, r.lancamento, r.frete,
                                 m_fornecedor, cfop, d(r.base), d(r.aliquota), d(r.icms), d(r.isento), d(r.total)}) == 0)
                throw Excecao(QStringLiteral("Linha ") + QString::number(r.linha) + QStringLiteral(": o conhecimento ") + QString::number(r.numero) +
                              QStringLiteral(" já está gravado. Nada foi importado."));
        }
    });
    return int(linhas.size());
}
