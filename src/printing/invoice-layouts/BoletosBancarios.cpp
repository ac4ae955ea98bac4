#include "printing/invoice-layouts/BoletosBancarios.h"

#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/CodigoBarrasBoleto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/text/PorExtenso.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace {

// One printed segment: the text fitted to the width ('e' left, 'd' right, 'c' centred; 'n' as
// it stands), cut only when asked.
struct TSegmentoBoleto {
    QString texto;
    int largura = 0;
    char modo = 'n';
    bool corta = false;
};

QString Linha(std::initializer_list<TSegmentoBoleto> segmentos)
{
    QString r;
    r.reserve(136);
    for (const TSegmentoBoleto &s : segmentos) {
        if (s.modo == 'n' || s.largura <= 0) r += s.texto;
        else AcrescentarAlinhado(r, s.texto, s.largura, s.modo, s.corta);
    }
    return r;
}

QString Brancos(int n) { return QString(n, QLatin1Char(' ')); }
// "dd/MM/yy", written digit by digit
QString DataCurta(const QDate &d)
{
    if (!d.isValid()) return {};
    if (d.year() < 0) return d.toString(QStringLiteral("dd/MM/yy"));
    const int ano = d.year() % 100;
    const char16_t t[8] = {char16_t(u'0' + d.day() / 10), char16_t(u'0' + d.day() % 10), u'/', char16_t(u'0' + d.month() / 10),
                           char16_t(u'0' + d.month() % 10), u'/', char16_t(u'0' + ano / 10), char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar *>(t), 8);
}
QString Dinheiro(const Decimal &v) { return v.arredondado(2).paraTextoBR(2, true); }

// The protest days in words, written once per number of days.
QString DiasPorExtenso(int dias)
{
    thread_local QHash<int, QString> escritos;
    auto it = escritos.constFind(dias);
    if (it == escritos.cend()) it = escritos.insert(dias, ValorPorExtenso(false, Decimal(dias)).toUpper());
    return *it;
}

const QString kPagavel = QStringLiteral("PAGAVEL EM QUALQUER AGENCIA ATE O VENCIMENTO");
const QString kProtestoFixo = QStringLiteral("PROTESTAR 5 (CINCO) DIAS APOS VENCIMENTO.");

QString Sacado(const TDadosBoleto &b) { return b.sacado + QStringLiteral(" CNPJ/CPF: ") + FormatarCPFCNPJ(b.cnpjcpf); }
QString Endereco(const TDadosBoleto &b)
{
    return b.rua + QLatin1Char(' ') + b.bairro + QLatin1Char(' ') + b.cep + QLatin1Char(' ') + b.municipio + QLatin1Char('-') + b.uf;
}

// The rate of a bank other than Banco do Brasil: its configuration's when above 0, else the default.
Decimal Taxa(const TConfiguracaoBoleto &c, bool multa, const Decimal &padrao)
{
    const Decimal configurada = multa ? c.multa : c.juros;
    return c.encontrada && configurada > Decimal() ? configurada : padrao;
}

QStringList LinhasBancoDoBrasil(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    const auto instrucao = [&](int i) { return c.linhas.value(i); };
    QString protesto = instrucao(2);
    if (c.diasProtesto > 0)
        protesto = QStringLiteral("PROTESTAR COM ") + QStringLiteral("%1").arg(c.diasProtesto, 2, 10, QLatin1Char('0')) + QStringLiteral(" (")
                   + DiasPorExtenso(c.diasProtesto) + QStringLiteral(") DIAS APOS VENCIMENTO.");
    return {QString(),
            QString(),
            Linha({{DataCurta(b.vencimento), 127, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 32, 'e'}, {b.documento, 20, 'e'}}),
            QString(),
            Linha({{QStringLiteral("R$"), 41, 'd'}, {Dinheiro(b.valor), 86, 'd'}}),
            QString(),
            QString(),
            Linha({{c.multa > Decimal() ? LinhaMultaBoleto(b.valor, c.multa) : instrucao(0), 90, 'e'}}),
            Linha({{c.juros > Decimal() ? LinhaJurosBoleto(b.valor, c.juros) : instrucao(1), 90, 'e'}}),
            Linha({{protesto, 90, 'e'}}),
            instrucao(3),
            instrucao(4),
            instrucao(5),
            QString(),
            QString(),
            QString(),
            Sacado(b),
            Endereco(b),
            QString()};
}

QStringList LinhasBradesco(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {QString(),
            QString(),
            Linha({{kPagavel, 100, 'e'}, {DataCurta(b.vencimento), 25, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 35, 'e'}, {b.documento, 20, 'e'}, {QStringLiteral("N"), 10, 'd'}}),
            QString(),
            Brancos(37) + Linha({{Dinheiro(b.valor), 88, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), 90, 'e'}}),
            Linha({{LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(8))), 90, 'e'}}),
            Linha({{kProtestoFixo, 90, 'e'}}),
            Linha({{QStringLiteral("NAO EFETUAR PAGAMENTO PARA RCAs."), 90, 'e'}}),
            Linha({{QStringLiteral("R.C.A.: ") + b.apelido + QLatin1Char('-') + b.rca + QStringLiteral(" Car: ") + b.carregamento, 90, 'e'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            Sacado(b),
            Endereco(b),
            QString()};
}

// Caixa and Unibanco: the instruction line is the configuration's first line (bollin1).
QStringList LinhasCaixa(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {QString(),
            Linha({{kPagavel, 100, 'e'}, {DataCurta(b.vencimento), 27, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 35, 'e'}, {b.documento, 20, 'e'}, {QStringLiteral("N"), 10, 'd'}}),
            QString(),
            Linha({{QStringLiteral("R$"), 37, 'd'}, {Dinheiro(b.valor), 90, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), 90, 'e'}}),
            Linha({{LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(6))), 90, 'e'}}),
            Linha({{kProtestoFixo, 90, 'e'}}),
            Linha({{c.linhas.value(0), 90, 'e'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            Sacado(b),
            Endereco(b),
            QString()};
}

QStringList LinhasUnibanco(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {Linha({{kPagavel, 100, 'e'}, {DataCurta(b.vencimento), 27, 'd'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 35, 'e'}, {b.documento, 30, 'e'}, {QStringLiteral("N"), 10, 'd'}}),
            QString(),
            Linha({{QStringLiteral("R$"), 43, 'd'}, {Dinheiro(b.valor), 84, 'd'}}),
            QString(),
            QString(),
            QString(),
            Linha({{LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), 90, 'e'}}),
            Linha({{LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(6))), 90, 'e'}}),
            Linha({{kProtestoFixo, 90, 'e'}}),
            Linha({{QStringLiteral("Carregamento: ") + b.carregamento, 90, 'e'}}),
            Linha({{QStringLiteral(" R.C.A.: ") + b.rca + QLatin1Char(' ') + b.apelido, 90, 'e'}}),
            Linha({{c.linhas.value(0), 90, 'e'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            Sacado(b),
            Endereco(b),
            QString(),
            QString()};
}

QStringList LinhasReal(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {QString(),
            Brancos(100) + Linha({{b.vencimento.isValid() ? b.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 27, 'd'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 20, 'e'}, {b.documento, 49, 'e'}, {QStringLiteral("N"), 7, 'c'}}),
            QString(),
            Brancos(100) + Linha({{QStringLiteral("R$ ") + Dinheiro(b.valor), 28, 'd'}}),
            QString(),
            Linha({{LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), 96, 'e', true}}),
            Linha({{LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(6))), 96, 'e', true}}),
            Linha({{kProtestoFixo, 96, 'e', true}}),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            Linha({{b.sacado, 82, 'e'}}) + FormatarCPFCNPJ(b.cnpjcpf),
            Linha({{Endereco(b), 127, 'e', true}}),
            QString()};
}

QStringList LinhasHSBC(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {QString(),
            QString(),
            Linha({{DataCurta(b.vencimento), 132, 'd'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            Linha({{DataCurta(b.emissao), 20, 'e'}, {b.documento, 20, 'e'}}),
            QString(),
            Brancos(54) + Linha({{Dinheiro(b.valor), 73, 'd'}}),
            QString(),
            QString(),
            Linha({{LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), 90, 'e'}}),
            Linha({{LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(6))), 90, 'e'}}),
            Linha({{kProtestoFixo, 90, 'e'}}),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            Sacado(b),
            Endereco(b),
            QString(),
            QString()};
}

// The our-number field of each bank's free field.
int LimiteNossoNumero(int banco)
{
    switch (banco) {
    case 1: return 17;
    case 104: return 17;
    case 237: return 11;
    case 356: return 13;
    case 399: return 13;
    case 409: return 14;
    default: return 0;
    }
}

// The row's columns, looked up once per call: the four first by position, the others by name.
class TColunasBoleto {
public:
    TColunasBoleto(TDataSet &ds, const QString &marca) : m_ds(ds)
    {
        for (int i = 0; i < 4; ++i) m_posicao[i] = ds.campo(i);
        m_marca = marca.isEmpty() ? nullptr : ds.localizarCampo(marca);
    }
    const TCampo *campo(const char *nome) const { return m_ds.localizarCampo(QString::fromLatin1(nome)); }
    QVariant valor(int linha, const TCampo *c) const { return c ? m_ds.valorNaPosicao(linha, *c) : QVariant(); }
    QString texto(int linha, const TCampo *c) const { return ValorTexto(valor(linha, c)).trimmed(); }
    QString marca(int linha) const { return texto(linha, m_marca); }
    QVariant posicao(int linha, int coluna) const { return m_posicao[coluna] ? m_ds.valorNaPosicao(linha, *m_posicao[coluna]) : QVariant(); }

private:
    TDataSet &m_ds;
    const TCampo *m_posicao[4] = {};
    const TCampo *m_marca = nullptr;
};

QDate DataDe(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

} // namespace

QString LinhaMultaBoleto(const Decimal &valor, const Decimal &percentual)
{
    return QStringLiteral("COBRAR R$ ") + Dinheiro(valor * percentual / Decimal(100)) + QStringLiteral(" DE MULTA APOS VENCIMENTO.");
}

QString LinhaJurosBoleto(const Decimal &valor, const Decimal &percentualMensal)
{
    return QStringLiteral("NAO DISPENSAR MORA DE R$ ") + Dinheiro(valor * percentualMensal / Decimal(100) / Decimal(30))
           + QStringLiteral(" POR DIA DE ATRASO.");
}

bool BancoComLayoutBoleto(int banco) { return LimiteNossoNumero(banco) > 0; }

TConfiguracaoBoleto LerConfiguracaoBoleto(int empresa, int tipoCobranca, int banco)
{
    TConfiguracaoBoleto c;
    // the company's choice for the charge type when it is of this bank, else the bank's first
    auto q = AbrirConsulta(QStringLiteral("select b.bolmulta, b.boljuros, b.boldiasprot, b.bollin1, b.bollin2, b.bollin3, b.bollin4, b.bollin5, b.bollin6 "
                                          "from boleto b where b.bolcodban = :0 order by (b.bolcod = coalesce((select t.tbebolcod from tbe t "
                                          "where t.tbeempparcod = :1 and t.tbetccod = :2), -1)) desc, b.bolcod limit 1"),
                           {banco, empresa, tipoCobranca});
    q->primeiro();
    if (q->eof()) return c;
    c.encontrada = true;
    c.multa = ValorDecimal(q->valor(0));
    c.juros = ValorDecimal(q->valor(1));
    c.diasProtesto = ValorInteiro(q->valor(2));
    for (int i = 3; i < 9; ++i) c.linhas << ValorTexto(q->valor(i));
    return c;
}

QString RecusaBoleto(const TDadosBoleto &b)
{
    const QString inicio = QStringLiteral("O boleto do documento ") + b.documento + QStringLiteral(" não foi impresso: ");
    if (CentavosBoleto(b.valor) < 0) return inicio + QStringLiteral("o valor ") + Dinheiro(b.valor) + QStringLiteral(" não cabe no código de barras do banco.");
    // a positive amount under one cent would go as a slip of nothing
    if (b.valor > Decimal() && b.valor < Decimal::deInteiroEscalado(1, 2))
        return inicio + QStringLiteral("o valor ") + b.valor.paraTexto().replace(u'.', u',') +
               QStringLiteral(" é menor que um centavo e não pode ser cobrado pelo banco.");
    if (FatorVencimentoBoleto(b.vencimento) < 0)
        return inicio + QStringLiteral("o vencimento ") +
               (b.vencimento.isValid() ? b.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("não informado")) +
               QStringLiteral(" está fora do período aceito pelo banco.");
    const int limite = LimiteNossoNumero(b.banco);
    if (limite > 0 && b.nossoNumero.size() > limite)
        return inicio + QStringLiteral("o nosso número ") + b.nossoNumero + QStringLiteral(" tem mais de %1 dígitos.").arg(limite);
    return {};
}

QByteArray TextoBoleto(const TDadosBoleto &b, const TConfiguracaoBoleto &configuracao)
{
    QStringList linhas;
    linhas.reserve(25);
    switch (b.banco) {
    case 1: linhas = LinhasBancoDoBrasil(b, configuracao); break;
    case 104: linhas = LinhasCaixa(b, configuracao); break;
    case 237: linhas = LinhasBradesco(b, configuracao); break;
    case 356: linhas = LinhasReal(b, configuracao); break;
    case 399: linhas = LinhasHSBC(b, configuracao); break;
    case 409: linhas = LinhasUnibanco(b, configuracao); break;
    default: return {};
    }
    qsizetype tamanho = 3;
    for (const QString &l : std::as_const(linhas)) tamanho += l.size() + 2;
    QString texto;
    texto.reserve(tamanho);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0) texto += QLatin1String("\r\n");
        texto += linhas.at(i);
    }
    texto += QLatin1String("\r\n\f");
    return CodificarCP1252(texto);
}

TResultadoBoletos BoletosDasLinhas(TDataSet &linhas, const QString &marca, int banco, int empresa)
{
    TResultadoBoletos r;
    QSet<int> semLayout;
    bool semConfiguracaoBB = false;
    QHash<int, TConfiguracaoBoleto> configuracoes;   // by charge type and bank
    const TColunasBoleto col(linhas, marca);
    const TCampo *cTcban = col.campo("tcban"), *cTccod = col.campo("tccod"), *cPardes = col.campo("pardes"), *cCnpj = col.campo("parcnpjcpf"),
                 *cRua = col.campo("cliruacob"), *cBairro = col.campo("clibaicob"), *cCep = col.campo("clicepcob"), *cMunicipio = col.campo("mundes"),
                 *cUf = col.campo("munufsigla"), *cCarregamento = col.campo("nfpvcarcod"), *cRca = col.campo("nfrcaparcod"),
                 *cApelido = col.campo("apelido"), *cNossoNumero = col.campo("cprpgnn");
    for (int i = 0; i < linhas.quantidadeRegistros(); ++i) {
        const int tcban = ValorInteiro(col.valor(i, cTcban));
        if (!marca.isEmpty() && (col.marca(i) != QLatin1String("X") || tcban != banco)) continue;
        if (!BancoComLayoutBoleto(tcban)) {
            if (!semLayout.contains(tcban))
                r.avisos << QStringLiteral("O banco %1 não possui layout de boleto. Seus boletos não foram impressos.").arg(tcban);
            semLayout.insert(tcban);
            continue;
        }
        const int tipo = ValorInteiro(col.valor(i, cTccod));
        const int chave = tipo * 1000 + tcban;
        if (!configuracoes.contains(chave)) configuracoes.insert(chave, LerConfiguracaoBoleto(empresa, tipo, tcban));
        const TConfiguracaoBoleto &configuracao = configuracoes[chave];
        if (tcban == 1 && !configuracao.encontrada) {
            if (!semConfiguracaoBB) r.avisos << QStringLiteral("É necessário configurar o Layout Banco do Brasil.");
            semConfiguracaoBB = true;
            continue;
        }
        TDadosBoleto b;
        b.banco = tcban;
        b.vencimento = DataDe(col.posicao(i, 0));
        b.emissao = DataDe(col.posicao(i, 1));
        b.documento = ValorTexto(col.posicao(i, 2)).trimmed();
        b.valor = ValorDecimal(col.posicao(i, 3));
        b.sacado = col.texto(i, cPardes);
        b.cnpjcpf = col.texto(i, cCnpj);
        b.rua = col.texto(i, cRua);
        b.bairro = col.texto(i, cBairro);
        b.cep = col.texto(i, cCep);
        b.municipio = col.texto(i, cMunicipio);
        b.uf = col.texto(i, cUf);
        b.carregamento = col.texto(i, cCarregamento);
        b.rca = col.texto(i, cRca);
        b.apelido = col.texto(i, cApelido);
        b.nossoNumero = col.texto(i, cNossoNumero);
        const QString recusa = RecusaBoleto(b);
        if (!recusa.isEmpty()) {
            r.avisos << recusa;
            continue;
        }
        r.dados += TextoBoleto(b, configuracao);
        ++r.impressos;
    }
    return r;
}
