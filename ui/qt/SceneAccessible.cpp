/*
 * Presents pictures that are only drawn, and so have no widgets, to Qt's accessibility as children
 * of the widget that draws them. makeSceneAccessible notes the widget and its scene in a map; when
 * Qt wants the widget's interface, areaInterface finds the scene there and makes an
 * AreaAccessible. That one lists the child widgets first, then the pictures that act as buttons,
 * and makes a PictureAccessible for each when it is first asked for. Both hold the scene by
 * reference, so the scene must outlive them.
 */
#include "ui/qt/SceneAccessible.h"

#include "ui/Scene.h"
#include "ui/SceneButtons.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

namespace ui::qt {

namespace {

// The scene each accessible client area draws.
std::map<const QWidget*, const Scene*>& scenes()
{
    static std::map<const QWidget*, const Scene*> drawn;
    return drawn;
}

// Qt may keep this interface longer than the scene keeps the picture. isValid therefore looks for
// the picture's address without reading the picture, and the methods that do read it ask isValid
// first.
class PictureAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PictureAccessible(QWidget* area, const Scene& scene, const DrawnPicture& picture)
        : area_(area), scene_(scene), picture_(picture)
    {
    }

    bool isValid() const override
    {
        return area_ && std::ranges::find(scene_.pictures(), &picture_) != scene_.pictures().end();
    }
    QObject* object() const override { return nullptr; }
    // With no object to go by, Qt learns the window from here. The handle is null until the
    // top-level widget has a native window.
    QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(area_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return QString::fromStdString(picture_.name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !isValid() || !picture_.visible;
        return state;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Rect& place = picture_.place;
        // The place is relative to the area, the answer to the screen: with the area at (100, 50),
        // a picture at (10, 20) is reported at (110, 70).
        return {area_->mapToGlobal(QPoint(place.left, place.top)), QSize(place.width, place.height)};
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to come before the conversion to void*: the class has two bases at
        // different addresses, and Qt reads the result as the action one.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        // As a click on it: only a shown picture takes one.
        if (action != pressAction() || !isValid() || !picture_.visible || !picture_.clicked)
            return;
        // Called through a copy, in case the handler changes the scene and destroys the picture,
        // and its own function with it, while still running.
        const std::function<void()> clicked = picture_.clicked;
        clicked();
    }

    const DrawnPicture* picture() const { return &picture_; }

private:
    QPointer<QWidget> area_;
    const Scene& scene_;
    const DrawnPicture& picture_;
};

// The client area: its child widgets as any widget's, then its pictures.
class AreaAccessible final : public QAccessibleWidget {
public:
    AreaAccessible(QWidget* area, const Scene& scene) : QAccessibleWidget(area, QAccessible::Client), scene_(scene) {}
    ~AreaAccessible() override
    {
        // Qt's cache owns the registered interfaces, so they are deleted through it by id, which
        // also removes their entries.
        for (const auto& [picture, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(pictures().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<const DrawnPicture*> named = pictures();
        // With 3 child widgets and 2 button pictures, indexes 0 to 2 are the widgets, 3 and 4 the
        // pictures, and 5 gives null.
        const auto at = static_cast<std::size_t>(index - widgets);
        return at < named.size() ? pictureInterface(*named[at]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* picture = dynamic_cast<const PictureAccessible*>(child);
        if (!picture)
            return QAccessibleWidget::indexOfChild(child);
        const std::vector<const DrawnPicture*> named = pictures();
        // The inverse of child(). Only addresses are compared, so a picture that has left the
        // scene is not read and gives -1.
        const auto found = std::ranges::find(named, picture->picture());
        if (found == named.end())
            return -1;
        return QAccessibleWidget::childCount() + static_cast<int>(found - named.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const DrawnPicture* hit = scene_.pictureAt({at.x(), at.y()});
        // A child widget covers what is drawn beneath it, so a point on one never counts as the
        // picture's.
        if (hit && actsAsButton(*hit) && !widget()->childAt(at))
            return pictureInterface(*hit);
        // Only the child widgets: a picture is found on its shape alone.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            // rect() is in screen coordinates, hence x and y here and not the mapped point.
            if (child && !child->state().invisible && child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }

private:
    std::vector<const DrawnPicture*> pictures() const
    {
        // Collected afresh on each call to follow the scene as it stands. An index therefore holds
        // only until the scene's pictures change.
        std::vector<const DrawnPicture*> named;
        for (const DrawnPicture* picture : scene_.pictures())
            if (actsAsButton(*picture))
                named.push_back(picture);
        return named;
    }
    // One interface per picture, kept by Qt's cache until the area goes.
    QAccessibleInterface* pictureInterface(const DrawnPicture& picture) const
    {
        const auto known = ids_.find(&picture);
        if (known != ids_.end())
            return QAccessible::accessibleInterface(known->second);
        // Takes the scene's own picture, not a copy, as its address is both the key in ids_ and
        // what isValid looks for.
        auto* made = new PictureAccessible(widget(), scene_, picture);
        // The id is kept instead of the pointer: if Qt has deleted the interface meanwhile, the
        // lookup by id gives null, where a pointer would dangle.
        ids_.emplace(&picture, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    const Scene& scene_;
    // Mutable because the const queries fill it as they first meet a picture.
    mutable std::map<const DrawnPicture*, QAccessible::Id> ids_;
};

// Qt offers its factories any object it needs an interface for. Null declines, and Qt goes on to
// the other factories and its own classes.
QAccessibleInterface* areaInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const auto found = widget ? scenes().find(widget) : scenes().end();
    return found == scenes().end() ? nullptr : new AreaAccessible(widget, *found->second);
}

} // namespace

void makeSceneAccessible(QWidget* area, const Scene& scene)
{
    // The static's initialiser runs on the first call only; the one factory then serves every area
    // through the map.
    static const bool installed = [] {
        QAccessible::installFactory(areaInterface);
        return true;
    }();
    (void)installed;
    scenes()[area] = &scene;
    // Otherwise a later widget at the same address would be taken for this area. The signal comes
    // from QObject's destructor, so the pointer serves only as a key here.
    QObject::connect(area, &QObject::destroyed, [area] { scenes().erase(area); });
}

} // namespace ui::qt
