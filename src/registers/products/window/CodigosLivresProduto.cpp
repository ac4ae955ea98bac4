/*
 * Offers the unused product codes up to the last value of seq_pro, from a list button or when a
 * typed code turns out not to be free. The list and the single check apply the same conditions,
 * which must change together.
 */
#include "registers/products/window/CodigosLivresProduto.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarCodigo.h"

#include <QLineEdit>
#include <QToolButton>

QString SQLCodigosLivresProduto()
{
    // With last_value 5, products 1, 2 and 4 and a stock row for 3, only 5 is listed.
    return QStringLiteral("select s.n as Codigo, '' as Disponivel "
                          "from generate_series(1, cast(coalesce((select last_value from seq_pro), 0) as integer)) as s(n) "
                          "where not exists (select 1 from pro where procod = s.n) and not exists (select 1 from est where estprocod = s.n) "
                          "and cast(s.n as text) like :0 order by s.n desc");
}

bool CodigoProdutoLivre(int codigo)
{
    if (codigo <= 0) return false;
    return ExisteRegistro(QStringLiteral("select 1 from generate_series(1, cast(coalesce((select last_value from seq_pro), 0) as integer)) "
                                         "as s(n) where s.n = :0 and not exists (select 1 from pro where procod = s.n) "
                                         "and not exists (select 1 from est where estprocod = s.n)"),
                          codigo);
}

void LigarCodigosLivresProduto(QLineEdit *codigo, QToolButton *lista, std::function<bool()> incluindo)
{
    const auto listar = [codigo] {
        ExecutarTratandoExcecao([codigo] { PesquisarCodigoSemFonte({codigo}, {}, SQLCodigosLivresProduto(), false); });
    };
    QObject::connect(lista, &QToolButton::clicked, codigo, listar);
    // Text that is not a number converts to 0 and is ignored.
    QObject::connect(codigo, &QLineEdit::editingFinished, codigo, [codigo, incluindo, listar] {
        const int n = codigo->text().toInt();
        if (!incluindo() || n <= 0) return;
        // Starts true so that a check that fails with an error does not open the list as well.
        bool livre = true;
        ExecutarTratandoExcecao([&] { livre = CodigoProdutoLivre(n); });
        if (!livre) listar();
    });
}
