#include "shell/LoteImportacaoPC.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/text/TratamentoTexto.h"

#include <QStringList>

namespace {

enum class TipoCampoImportacao { Inteiro, InteiroOpcional, Valor, Texto, TextoObrigatorio, Documento, Digitos };

struct TCampoImportacao {
    const char *coluna;
    TipoCampoImportacao tipo;
};

struct TLayoutImportacao {
    const char *registro;
    QList<TCampoImportacao> campos;
    // run in order, each with the first n values of the line
    QList<QPair<QString, int>> comandos;
};

using TI = TipoCampoImportacao;

const QList<TLayoutImportacao> &layouts()
{
    static const QList<TLayoutImportacao> l{
        {"cli",
         {{"parcod", TI::Inteiro}, {"pardes", TI::TextoObrigatorio}, {"parfan", TI::Texto}, {"parcnpjcpf", TI::Documento},
          {"parierg", TI::Texto}, {"parrua", TI::Texto}, {"parbai", TI::Texto}, {"parcep", TI::Digitos},
          {"parmuncod", TI::InteiroOpcional}, {"pardddfone", TI::Digitos}, {"parfone", TI::Digitos}, {"paremail", TI::Texto}},
         {{QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod, pardddfone, parfone, paremail) "
                         "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11) "
                         "on conflict (parcod) do update set pardes = excluded.pardes, parfan = excluded.parfan, "
                         "parcnpjcpf = excluded.parcnpjcpf, parierg = excluded.parierg, parrua = excluded.parrua, "
                         "parbai = excluded.parbai, parcep = excluded.parcep, parmuncod = excluded.parmuncod, "
                         "pardddfone = excluded.pardddfone, parfone = excluded.parfone, paremail = excluded.paremail"), 12},
          {QStringLiteral("insert into cli (cliparcod) values (:0) on conflict (cliparcod) do nothing"), 1}}},
        {"pro",
         {{"procod", TI::Inteiro}, {"prodes", TI::TextoObrigatorio}, {"proun", TI::Texto}, {"proncm", TI::Digitos}},
         {{QStringLiteral("insert into pro (procod, prodes, proun, proncm) values (:0, :1, :2, :3) "
                         "on conflict (procod) do update set prodes = excluded.prodes, proun = excluded.proun, proncm = excluded.proncm"), 4}}},
        {"preco",
         {{"precolpcod", TI::Inteiro}, {"precoprocod", TI::Inteiro}, {"precovlvendaatual", TI::Valor}},
         {{QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (:0, :1, :2) "
                         "on conflict (precolpcod, precoprocod) do update set precovlvendaatual = excluded.precovlvendaatual"), 3}}},
        {"est",
         {{"estempparcod", TI::Inteiro}, {"estprocod", TI::Inteiro}, {"estqtde", TI::Valor}},
         {{QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (:0, :1, :2) "
                         "on conflict (estempparcod, estprocod) do update set estqtde = excluded.estqtde"), 3}}},
    };
    return l;
}

const TLayoutImportacao &layoutDe(const QString &registro)
{
    for (const TLayoutImportacao &l : layouts())
        if (registro == QLatin1String(l.registro)) return l;
    throw Excecao(QStringLiteral("Registro de importação desconhecido: \"%1\".").arg(registro));
}

QVariant lerCampo(const TCampoImportacao &campo, const QString &bruto, QString &motivo)
{
    const QString v = bruto.trimmed();
    const QString nome = QString::fromLatin1(campo.coluna);
    switch (campo.tipo) {
    case TI::Inteiro:
    case TI::InteiroOpcional: {
        if (v.isEmpty() && campo.tipo == TI::InteiroOpcional) return QVariant();
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n <= 0) motivo = QStringLiteral("%1 \"%2\" não é um código válido").arg(nome, v);
        return n;
    }
    case TI::Valor: {
        Decimal d;
        if (!Decimal::tentarLer(v, d) || d.negativo()) motivo = QStringLiteral("%1 \"%2\" não é um valor válido").arg(nome, v);
        return QVariant::fromValue(d);
    }
    case TI::TextoObrigatorio:
        if (v.isEmpty()) motivo = QStringLiteral("%1 não informado").arg(nome);
        return v;
    case TI::Documento: return ApenasAlfanumericos(v);
    case TI::Digitos: return ApenasNumeros(v);
    case TI::Texto: return v;
    }
    return v;
}

QString mensagemLinha(int numero, const QString &texto, const QString &motivo)
{
    return QStringLiteral("Linha %1 da importação inválida: %2.\r\n%3\r\nNenhum registro deste lote foi gravado.")
        .arg(numero)
        .arg(motivo, texto.left(200));
}

} // namespace

TLoteImportacaoPC::TLoteImportacaoPC(const QString &registro) : m_registro(registro) { layoutDe(registro); }

void TLoteImportacaoPC::adicionar(const QString &linha, int numero)
{
    const TLayoutImportacao &layout = layoutDe(m_registro);
    QStringList campos = linha.split(u'\t');
    const QString registro = campos.takeFirst().mid(1);
    if (registro != m_registro)
        throw Excecao(mensagemLinha(numero, linha, QStringLiteral("registro \"%1\" não esperado nesta importação").arg(registro)));
    if (campos.size() != layout.campos.size())
        throw Excecao(mensagemLinha(numero, linha, QStringLiteral("esperados %1 campos, recebidos %2").arg(layout.campos.size()).arg(campos.size())));
    TLinha l{numero, linha, {}};
    for (qsizetype i = 0; i < campos.size(); ++i) {
        QString motivo;
        l.valores << lerCampo(layout.campos[i], campos[i], motivo);
        if (!motivo.isEmpty()) throw Excecao(mensagemLinha(numero, linha, motivo));
    }
    if (m_registro == QLatin1String("cli") && l.valores[2].toString().isEmpty()) l.valores[2] = l.valores[1]; // trade name: the name
    m_linhas << l;
}

int TLoteImportacaoPC::gravar()
{
    if (m_linhas.isEmpty()) return 0;
    const TLayoutImportacao &layout = layoutDe(m_registro);
    const QList<TLinha> linhas = std::move(m_linhas);
    m_linhas.clear();
    const TLinha *atual = nullptr;
    try {
        TControleTransacao::Executar(this, [&] {
            for (const TLinha &l : linhas) {
                atual = &l;
                for (const auto &[sql, usados] : layout.comandos) ExecutarComando(sql, l.valores.mid(0, usados));
            }
        });
    } catch (const Excecao &e) {
        if (!atual) throw;
        throw Excecao(QStringLiteral("Linha %1 da importação não pôde ser gravada: %2\r\n%3\r\nNenhum registro deste lote foi gravado.")
                          .arg(atual->numero)
                          .arg(e.mensagem(), atual->texto.left(200)));
    }
    return int(linhas.size());
}
