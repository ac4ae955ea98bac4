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

// What sets one bank's form apart. Every slip is a run of lines, blank but for the due date, the
// issue line (date, document and kind "N"), the amount, the instruction lines, the payer and its
// address; the table says where each stands and how wide its fields are.
struct TFormularioBoleto {
    int banco;
    int limiteNossoNumero;   // digits of the our-number field of the bank's free field
    int linhas;              // lines of the slip
    int linhaVencimento;
    bool pagavel;            // kPagavel in the blanks in front of the due date
    int larguraAntesVencimento, larguraVencimento;
    bool anoCompleto;        // the due date as "dd/MM/yyyy" (else "dd/MM/yy")
    int linhaEmissao, larguraEmissao, larguraDocumento;
    int larguraEspecie;      // the kind "N" in its own field (0: not printed)
    char modoEspecie;
    int linhaValor;
    const char *rotuloValor;  // right-aligned in its width in front of the amount
    int larguraRotulo;
    const char *prefixoValor;
    int larguraValor;
    int linhaInstrucoes, larguraInstrucoes;
    bool cortaInstrucoes;
    // the monthly interest without a configured rate; 0 for Banco do Brasil, whose instruction
    // lines are its configuration's
    int jurosPadrao;
    // the lines after the protest, fitted as the others
    QStringList (*complemento)(const TDadosBoleto &b, const TConfiguracaoBoleto &c);
    int linhaSacado;
    // 0: the payer with "CNPJ/CPF:" and the address as they stand; else the payer in this width
    // followed by the number, and the address cut to larguraEndereco
    int larguraSacado, larguraEndereco;
};

QStringList ComplementoBradesco(const TDadosBoleto &b, const TConfiguracaoBoleto &)
{
    return {QStringLiteral("NAO EFETUAR PAGAMENTO PARA RCAs."),
            QStringLiteral("R.C.A.: ") + b.apelido + QLatin1Char('-') + b.rca + QStringLiteral(" Car: ") + b.carregamento};
}

// Caixa and Unibanco: the instruction line is the configuration's first line (bollin1).
QStringList ComplementoCaixa(const TDadosBoleto &, const TConfiguracaoBoleto &c) { return {c.linhas.value(0)}; }

QStringList ComplementoUnibanco(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    return {QStringLiteral("Carregamento: ") + b.carregamento, QStringLiteral(" R.C.A.: ") + b.rca + QLatin1Char(' ') + b.apelido, c.linhas.value(0)};
}

const TFormularioBoleto kFormulariosBoleto[] = {
    // bank, our-number, lines; due date: line, kPagavel, blanks, width, full year; issue: line, date,
    // document, kind, its mode; amount: line, label, width, prefix, width; instructions: line,
    // width, cut, interest, complement; payer: line, width, address
    {1,   17, 23,  2, false,   0, 127, false,  6, 32, 20,  0, 'd',  8, "R$", 41, "",   86,  11, 90, false, 0, nullptr,             20,  0,   0},
    {104, 17, 23,  1, true,  100,  27, false,  5, 35, 20, 10, 'd',  7, "R$", 37, "",   90,  11, 90, false, 6, ComplementoCaixa,    20,  0,   0},
    {237, 11, 24,  2, true,  100,  25, false,  6, 35, 20, 10, 'd',  8, "",   37, "",   88,  12, 90, false, 8, ComplementoBradesco, 21,  0,   0},
    {356, 13, 23,  1, false, 100,  27, true,   6, 20, 49,  7, 'c',  8, "",  100, "R$ ", 28, 10, 96, true,  6, nullptr,             20, 82, 127},
    {399, 13, 25,  2, false,   0, 132, false,  7, 20, 20,  0, 'd',  9, "",   54, "",   73,  12, 90, false, 6, nullptr,             21,  0,   0},
    {409, 14, 25,  0, true,  100,  27, false,  5, 35, 30, 10, 'd',  7, "R$", 43, "",   84,  11, 90, false, 6, ComplementoUnibanco, 21,  0,   0},
};

const TFormularioBoleto *FormularioBoleto(int banco)
{
    for (const TFormularioBoleto &f : kFormulariosBoleto)
        if (f.banco == banco) return &f;
    return nullptr;
}

// Banco do Brasil's instructions: the fee and interest lines where its configuration has a rate,
// else its first and second lines; the protest after its days, else its third line.
QStringList InstrucoesBancoDoBrasil(const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    const auto instrucao = [&](int i) { return c.linhas.value(i); };
    QString protesto = instrucao(2);
    if (c.diasProtesto > 0)
        protesto = QStringLiteral("PROTESTAR COM ") + QStringLiteral("%1").arg(c.diasProtesto, 2, 10, QLatin1Char('0')) + QStringLiteral(" (")
                   + DiasPorExtenso(c.diasProtesto) + QStringLiteral(") DIAS APOS VENCIMENTO.");
    return {c.multa > Decimal() ? LinhaMultaBoleto(b.valor, c.multa) : instrucao(0), c.juros > Decimal() ? LinhaJurosBoleto(b.valor, c.juros) : instrucao(1),
            protesto};
}

QStringList LinhasBoleto(const TFormularioBoleto &f, const TDadosBoleto &b, const TConfiguracaoBoleto &c)
{
    QStringList r(f.linhas);
    const QString vencimento =
        f.anoCompleto ? (b.vencimento.isValid() ? b.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString()) : DataCurta(b.vencimento);
    r[f.linhaVencimento] = Linha({{f.pagavel ? kPagavel : QString(), f.larguraAntesVencimento, 'e'}, {vencimento, f.larguraVencimento, 'd'}});
    r[f.linhaEmissao] = Linha({{DataCurta(b.emissao), f.larguraEmissao, 'e'},
                               {b.documento, f.larguraDocumento, 'e'},
                               {f.larguraEspecie > 0 ? QStringLiteral("N") : QString(), f.larguraEspecie, f.modoEspecie}});
    r[f.linhaValor] = Linha({{QString::fromLatin1(f.rotuloValor), f.larguraRotulo, 'd'},
                             {QString::fromLatin1(f.prefixoValor) + Dinheiro(b.valor), f.larguraValor, 'd'}});
    // the instructions fitted to their width; Banco do Brasil's fourth to sixth lines as typed
    QStringList ajustadas, livres;
    if (f.jurosPadrao > 0) {
        ajustadas = {LinhaMultaBoleto(b.valor, Taxa(c, true, Decimal(2))), LinhaJurosBoleto(b.valor, Taxa(c, false, Decimal(f.jurosPadrao))), kProtestoFixo};
        if (f.complemento) ajustadas += f.complemento(b, c);
    } else {
        ajustadas = InstrucoesBancoDoBrasil(b, c);
        livres = {c.linhas.value(3), c.linhas.value(4), c.linhas.value(5)};
    }
    int i = f.linhaInstrucoes;
    for (const QString &t : std::as_const(ajustadas)) r[i++] = Linha({{t, f.larguraInstrucoes, 'e', f.cortaInstrucoes}});
    for (const QString &t : std::as_const(livres)) r[i++] = t;
    if (f.larguraSacado == 0) {
        r[f.linhaSacado] = Sacado(b);
        r[f.linhaSacado + 1] = Endereco(b);
    } else {
        r[f.linhaSacado] = Linha({{b.sacado, f.larguraSacado, 'e'}}) + FormatarCPFCNPJ(b.cnpjcpf);
        r[f.linhaSacado + 1] = Linha({{Endereco(b), f.larguraEndereco, 'e', true}});
    }
    return r;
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

bool BancoComLayoutBoleto(int banco) { return FormularioBoleto(banco) != nullptr; }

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
    const TFormularioBoleto *formulario = FormularioBoleto(b.banco);
    const int limite = formulario ? formulario->limiteNossoNumero : 0;
    if (limite > 0 && b.nossoNumero.size() > limite)
        return inicio + QStringLiteral("o nosso número ") + b.nossoNumero + QStringLiteral(" tem mais de %1 dígitos.").arg(limite);
    return {};
}

QByteArray TextoBoleto(const TDadosBoleto &b, const TConfiguracaoBoleto &configuracao)
{
    const TFormularioBoleto *formulario = FormularioBoleto(b.banco);
    if (!formulario) return {};
    const QStringList linhas = LinhasBoleto(*formulario, b, configuracao);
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
